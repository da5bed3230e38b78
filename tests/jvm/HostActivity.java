import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** Starts the game as a Java host does, then has the bridge call every host method. */
public class HostActivity {
    static final List<String> calls = new ArrayList<>();

    public static int getSimType() { return 3; }
    public static void setUserid(String id) { calls.add("user " + id); }
    public static void ShowAD() { calls.add("ad"); throw new IllegalStateException("no advertisement to show"); }
    public static void ShowBanner() { calls.add("banner"); }
    public static void CloseBanner() { calls.add("closed"); }

    native boolean nativeStart(String assets, String saves, String analyticsKey, String gameServer,
                               String accountServer);
    native void nativeStop();
    static native int callEveryHostMethod();

    static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError(what + "; calls: " + calls);
    }

    /** Takes the game's library, the probe's, the pack, a folder for the save, and the calls to expect of the probe. */
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[1]);
        Path save = Path.of(args[3], "myDB.json");
        Files.deleteIfExists(save);

        HostActivity activity = new HostActivity();
        Thread closer = new Thread(() -> {
            while (!Files.exists(save)) Thread.yield();
            activity.nativeStop();
        });
        closer.setDaemon(true);
        closer.start();
        expect(activity.nativeStart(args[2], args[3], "", "", ""), "the game starts");
        expect(Files.readString(save).contains("\"currentGold\":1000"), "it saves a new game");

        calls.clear();
        expect(callEveryHostMethod() == 3, "the SIM type arrives");
        expect(String.join(",", calls).equals(args[4]), "the calls are " + args[4]);
    }
}
