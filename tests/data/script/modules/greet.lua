return { text = 'hello from greet', name = ... }
