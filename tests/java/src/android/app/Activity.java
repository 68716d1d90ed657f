package android.app;

import android.content.Intent;
import android.content.pm.PackageManager;
import redline.standin.StandIns;

/** Stand-in of the running activity: one package manager, and a record of what it started. */
public class Activity {
  private static PackageManager packageManager = new PackageManager();

  public static void reset() {
    packageManager = new PackageManager();
  }

  /** Marks an application as installed (or not). */
  public static void setInstalled(String packageName, boolean installed) {
    if (installed) packageManager.installed.add(packageName);
    else packageManager.installed.remove(packageName);
  }

  public PackageManager getPackageManager() {
    return packageManager;
  }

  public String getPackageName() {
    return "redline.standin";
  }

  public void startActivity(Intent intent) {
    StandIns.record("startActivity(" + intent.describe() + ")");
  }
}
