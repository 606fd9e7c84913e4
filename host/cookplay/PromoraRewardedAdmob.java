package cookplay;

/** How an advertising SDK tells the game about a reward video. For any thread, once the library is loaded. */
public final class PromoraRewardedAdmob {
  private PromoraRewardedAdmob() {}

  public static native void PromoraOnRewardADLoaded();

  public static native void PromoraOnRewardAdFailedToLoad();

  public static native void PromoraOnUserEarnedReward();
}
