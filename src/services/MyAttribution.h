#pragma once

/// Tells the attribution service of this installation. The game itself never starts it.
class MyAttribution {
public:
    static void Init();
};
