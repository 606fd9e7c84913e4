package cookplay;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the host and the SDK. It lacks most of their methods, and gets the others wrong. */
final class FaultyHost {
  private static final List<WeakReference<Object>> exchanged = new ArrayList<>();

  private FaultyHost() {}

  static int isOpenFromList() {
    throw watch(new IllegalStateException());
  }

  static boolean NetworkisConnected() {
    throw watch(new StackOverflowError());
  }

  static void firebaseEvent(String name) {
    watch(name);
    throw watch(new IllegalArgumentException());
  }

  static String isIconLoaded() {
    throw watch(new IllegalStateException());
  }

  static String Show_Level_call(int levelIndex) {
    return null;
  }

  /** Of the wrong type. */
  static int bannerHeight() {
    return 90;
  }

  /** Not static. */
  String isLoadinterstitialAd() {
    return "YES";
  }

  // --- For the tests themselves.

  static String describe(String text, int number) {
    return watch(watch(text) + " has " + text.length() + " chars, not " + number);
  }

  /** How many of the objects that went to or came from the library are still held by someone. */
  static int countLeaks() {
    System.gc();
    exchanged.removeIf(reference -> reference.get() == null);
    return exchanged.size();
  }

  private static <T> T watch(T object) {
    exchanged.add(new WeakReference<>(object));
    return object;
  }
}
