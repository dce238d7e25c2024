package wendrel.engine.bare;

// A shell whose GameJni has none of the methods: every native function takes its fallback.
public final class GameJni {
    private GameJni() {}
}
