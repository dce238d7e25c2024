// Keeps an area library valid before its first source file lands.
