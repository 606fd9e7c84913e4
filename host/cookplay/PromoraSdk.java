package cookplay;

/**
 * The advertising SDK of a desktop, which shows no ads: a request to show one is logged, and there is none to hide.
 *
 * <p>The library finds the static methods here by name and signature, and calls them on the game's thread.
 */
public final class PromoraSdk {
  private static final String YES = "YES";
  private static final String NO = "NO";

  private PromoraSdk() {}

  // --- The game's questions.

  /** The launch screen crawls until it hears a yes, and here there is nothing to wait for. */
  public static String isLoadinterstitialAd() {
    return YES;
  }

  public static String isIconLoaded() {
    return NO;
  }

  public static String isAlertLoaded() {
    return NO;
  }

  /** In screen pixels. */
  public static String bannerHeight() {
    return "0";
  }

  // --- The game's requests.

  public static void interstitialAd() {
    Requests.log("show an interstitial ad");
  }

  public static void ShowAlertAD() {
    Requests.log("show an overlay ad");
  }

  public static void AppOpenAD() {
    Requests.log("show an app-open ad");
  }

  public static void RewardVideoAD() {
    Requests.log("show a reward video");
  }

  public static void moreApps() {
    Requests.log("show more games");
  }

  public static void bannerAdTop() {
    Requests.log("show a banner at the top");
  }

  public static void bannerAdBottom() {
    Requests.log("show a banner at the bottom");
  }

  public static void hideBanner() {}

  public static void showRectangleBanner(int position) {
    Requests.log("show a rectangle banner at position " + position);
  }

  public static void rectangleBannerHide() {}

  /** In screen pixels, with y down. An empty rectangle hides the ad. */
  public static void showIconAd(int left, int top, int width, int height) {
    if (width > 0 && height > 0) {
      Requests.log("show an icon ad of " + width + " x " + height + " at " + left + ", " + top);
    }
  }
}
