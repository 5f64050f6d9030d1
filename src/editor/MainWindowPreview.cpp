// The preview's blocks: a press chooses and frames one, the export copies it into the picture
// export window.

#include "editor/MainWindow.h"

#include "editor/EditorWindows.h"
#include "editor/PictureExportWindow.h"
#include "export/Blocks.h"

void TForm1::Image1MouseDown(int y)
{
    // The pass wipes the old frame and leaves the brush clear, so the frame does not fill.
    CompileClick();
    SelectedBlock = y / kBlockHeight + 1;
    const int top = (SelectedBlock - 1) * kBlockHeight;
    m_canvas.setPen(Qt::white, PenStyle::Dash);
    m_canvas.Rectangle(0, top, kBlockWidth, top + kBlockHeight);
    showPicture();
}

void TForm1::Image1DblClick()
{
    Rechteckspeichernunter1Click();
}

void TForm1::Rechteckspeichernunter1Click()
{
    // Rendered again first, so the frame is never part of the export. Before the first press
    // no block is chosen and the window gets a black block.
    CompileClick();
    TForm2 &form2 = *m_forms.Form2();
    form2.setPicture(pictureBlock(m_canvas.image(), SelectedBlock));
    form2.exec();
}
