// The canvas adapter.
