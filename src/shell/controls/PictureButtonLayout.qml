import QtQuick
import Quillo.Platform
import Quillo.Shell

Graphic {
    required property PictureButton host

    name: host.picture

    Accessible.name: host.accessibleName
    Accessible.role: Accessible.Button
}
