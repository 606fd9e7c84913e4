package cookplay;

/**
 * The desktop's host: it loads the game's library, runs the game, and answers what the game asks of a host.
 *
 * <p>The library finds the static methods here by name and signature, and calls them on the game's thread. A desktop
 * has no store, share sheet or ads, so a request for one is only logged.
 */
public final class HostActivity {
  private static final int ROUTE_TO_MAIN_MENU = 0;
  private static final int USAGE_ERROR = 2;

  private HostActivity() {}

  /** Takes the folder of built assets. The library must be on {@code java.library.path}. */
  public static void main(String[] arguments) {
    if (arguments.length != 1) {
      System.err.println("usage: cookplay.HostActivity ASSETS_FOLDER");
      System.exit(USAGE_ERROR);
    }
    System.loadLibrary("cookplay");
    System.exit(runGame(arguments[0]));
  }

  // --- In the library.

  /** Plays the game on this thread until it ends, and returns the exit status. */
  private static native int runGame(String assetsFolder);

  /** Brings back the player's volumes, as after an ad. For any thread, at any time. */
  public static native void soundOn();

  /** Silences the game, as for an ad. For any thread, at any time. */
  public static native void soundOff();

  // --- The game's questions.

  /** Where the launch screen leads. */
  public static int isOpenFromList() {
    return ROUTE_TO_MAIN_MENU;
  }

  /** The grid slot, from 1, of the level with this index, from 0. Here each level keeps its own. */
  public static String Show_Level_call(int levelIndex) {
    return Integer.toString(levelIndex + 1);
  }

  /** This host never uses the network. */
  public static boolean NetworkisConnected() {
    return false;
  }

  // --- The game's requests.

  public static void shareLink() {
    Requests.log("share the game");
  }

  public static void ShareGameLink(String link) {
    Requests.log("share the link " + link);
  }

  public static void callShare(String text) {
    Requests.log("share the text " + text);
  }

  public static void SaveImageToGallery(String file) {
    Requests.log("save " + file + " to the gallery");
  }

  public static void Review_Popup() {
    Requests.log("show the rating prompt");
  }

  public static void AppOpenMethod() {
    Requests.log("show an app-open ad");
  }

  public static void showSponsorAdsMethod() {
    Requests.log("show a sponsor's ad");
  }

  public static void showVideoSponsorAdsMethod() {
    Requests.log("show a sponsor's video");
  }

  public static void firebaseEvent(String name) {
    Requests.log("record the event " + name);
  }

  public static void displayCurrencyInfoForLocale(int unused) {
    Requests.log("show the local currency");
  }

  public static void AlertDialougeBox(int unused) {
    Requests.log("show the exit dialog");
  }

  public static void QuitGame(int unused) {
    Requests.log("quit");
  }
}
