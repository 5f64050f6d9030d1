// The preview's blocks: a press chooses and frames one, the export copies it into the picture
// export window.

#include "editor/MainWindow.h"

#include "editor/EditorWindows.h"
#include "editor/PictureExportWindow.h"
#include "export/Blocks.h"

void MainWindow::chooseBlockAt(int y)
{
    // The pass wipes the old frame and leaves the brush clear, so the frame does not fill.
    render();
    m_selectedBlock = y / kBlockHeight + 1;
    const int top = (m_selectedBlock - 1) * kBlockHeight;
    m_canvas.setPen(Qt::white, PenStyle::Dash);
    m_canvas.drawRectangle(0, top, kBlockWidth, top + kBlockHeight);
    showPicture();
}

void MainWindow::exportSelectedBlock()
{
    // Rendered again first, so the frame is never part of the export. Before the first press
    // no block is chosen and the window gets a black block.
    render();
    PictureExportWindow &exportWindow = *m_windows.pictureExportWindow();
    exportWindow.setPicture(pictureBlock(m_canvas.image(), m_selectedBlock));
    exportWindow.exec();
}
