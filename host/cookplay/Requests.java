package cookplay;

/** The record of what the game asks for and a desktop does not do. */
final class Requests {
  private Requests() {}

  static void log(String request) {
    System.err.println("cookplay: the host was asked to " + request);
  }
}
