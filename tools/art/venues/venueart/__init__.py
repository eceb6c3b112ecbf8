"""The five venues' art: shared room and lamp helpers, one module per venue."""
