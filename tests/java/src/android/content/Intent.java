package android.content;

import android.net.Uri;
import java.util.TreeMap;

/** Stand-in of the framework's intent, with the members the game uses and their real types. */
public class Intent {
  public static final String ACTION_VIEW = "android.intent.action.VIEW";
  public static final String ACTION_SEND = "android.intent.action.SEND";
  public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";
  public static final String EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  public static final String EXTRA_TEXT = "android.intent.extra.TEXT";
  public static final int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

  private String action;
  private String pkg;
  private Uri data;
  private String type;
  private int flags;
  private final TreeMap<String, String> extras = new TreeMap<>();
  private Intent target;
  private CharSequence title;

  public Intent() {}

  public Intent setAction(String action) {
    this.action = action;
    return this;
  }

  public Intent setPackage(String pkg) {
    this.pkg = pkg;
    return this;
  }

  public Intent setData(Uri data) {
    this.data = data;
    return this;
  }

  public Intent setType(String type) {
    this.type = type;
    return this;
  }

  public Intent putExtra(String name, String value) {
    extras.put(name, value);
    return this;
  }

  public Intent setFlags(int flags) {
    this.flags = flags;
    return this;
  }

  public static Intent createChooser(Intent target, CharSequence title) {
    Intent chooser = new Intent().setAction(ACTION_CHOOSER);
    chooser.target = target;
    chooser.title = title;
    return chooser;
  }

  /** Everything set on the intent, in a fixed order, for tests to compare. */
  public String describe() {
    StringBuilder b = new StringBuilder("Intent(action=" + action);
    if (pkg != null) b.append(", package=").append(pkg);
    if (data != null) b.append(", data=").append(data);
    if (type != null) b.append(", type=").append(type);
    if (flags != 0) b.append(", flags=0x").append(Integer.toHexString(flags));
    for (var e : extras.entrySet()) b.append(", ").append(e.getKey()).append('=').append(e.getValue());
    if (target != null) b.append(", title=").append(title).append(", target=").append(target.describe());
    return b.append(')').toString();
  }
}
