// Starts the one animation of this page, and tells the application how that went through the page's title.
"use strict";

// The engine refuses fetch() on a scheme of ours, but not XMLHttpRequest.
window.fetch = resource => new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", resource instanceof Request ? resource.url : resource);
    request.responseType = "arraybuffer";
    request.onload = () => resolve(new Response(request.response, {
        headers: { "Content-Type": request.getResponseHeader("Content-Type") },
    }));
    request.onerror = () => reject(new TypeError("Not available"));
    request.send();
});

window.RufflePlayer = {
    config: {
        allowNetworking: "none",
        allowScriptAccess: false,
        autoplay: "on",
        contextMenu: "off",
        deviceFontRenderer: "canvas",
        forceScale: true,
        openUrlMode: "deny",
        polyfills: false,
        preferredRenderer: "canvas",
        scale: "exactFit",
        splashScreen: false,
        unmuteOverlay: "hidden",
    },
};

window.addEventListener("load", async () => {
    try {
        const player = window.RufflePlayer.newest().createPlayer();
        // The player "loads" what it cannot read too, as an animation without frames.
        player.addEventListener("loadeddata", () => {
            document.title = player.ruffle().metadata.numFrames > 0 ? "loaded" : "failed";
        });
        document.body.append(player);
        const animation = await fetch("animation.swf");
        await player.ruffle().load({ data: await animation.arrayBuffer() });
    } catch {
        document.title = "failed";
    }
});
