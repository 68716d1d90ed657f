package android.content.pm;

import android.content.Intent;
import java.util.HashSet;
import java.util.Set;
import redline.standin.StandIns;

/** Stand-in of the package manager: knows which applications are "installed". */
public class PackageManager {
  public final Set<String> installed = new HashSet<>();

  public Intent getLaunchIntentForPackage(String packageName) {
    StandIns.record("getLaunchIntentForPackage(" + packageName + ")");
    if (StandIns.get("packageManager", "ok").equals("throw")) {
      throw new SecurityException("package query refused");
    }
    return installed.contains(packageName) ? new Intent().setPackage(packageName) : null;
  }
}
