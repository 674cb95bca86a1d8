#include "output/picform.h"

namespace tarvelo {

PicForm::PicForm(AppState& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setObjectName("picform");
}

void PicForm::Res(int16_t mode)
{
    (void)mode;
}

}  // namespace tarvelo
