-- Counts launches, so the host test can tell that a second renderer initialisation did not run this again.
launches = (launches or 0) + 1
