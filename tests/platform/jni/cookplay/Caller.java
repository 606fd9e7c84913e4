package cookplay;

/** Calls the library's native methods from threads of Java's own. */
final class Caller {
  private static volatile boolean pestering;
  private static Thread pest;

  private Caller() {}

  static void callFromAnotherThread(String name) throws InterruptedException {
    Thread thread = new Thread(() -> call(name));
    thread.start();
    thread.join();
  }

  /** Calls every one of them over and over, until {@link #stopPestering}. */
  static void startPestering() {
    pestering = true;
    pest = new Thread(Caller::pester);
    pest.start();
  }

  static void stopPestering() throws InterruptedException {
    pestering = false;
    pest.join();
  }

  private static void pester() {
    while (pestering) {
      for (String name : new String[] {"soundOn", "soundOff", "loaded", "failed", "earned"}) {
        call(name);
      }
    }
  }

  private static void call(String name) {
    switch (name) {
      case "soundOn" -> HostActivity.soundOn();
      case "soundOff" -> HostActivity.soundOff();
      case "loaded" -> PromoraRewardedAdmob.PromoraOnRewardADLoaded();
      case "failed" -> PromoraRewardedAdmob.PromoraOnRewardAdFailedToLoad();
      case "earned" -> PromoraRewardedAdmob.PromoraOnUserEarnedReward();
      default -> throw new IllegalArgumentException(name);
    }
  }
}
