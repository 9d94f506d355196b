/*
 * Sets up the register of form types, a screen with a single field, and puts a banner above it.
 * The configuration is built first and handed to RegisterScreen, which creates the controls; the
 * banner is then added to the layout that already exists.
 */
#include "registers/Formulario.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QLabel>

namespace cv::registers {

// Kept outside the unnamed namespace, so the text can be used beyond this unit as well as by the
// configuration below.
QString perguntaExcluirFormulario() { return QStringLiteral("Deseja excluir este Formulário"); }

namespace {
cv::ui::RegisterConfig configuracaoFormulario(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Formulario");
    c.caption = QStringLiteral("Cadastro de Formulários");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Formulario"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Formulario");
    c.commandText = QStringLiteral("Select * From FORMULARIO");
    c.captions.cadastro = QStringLiteral("Tipo de Formulário");
    c.deleteQuestion = perguntaExcluirFormulario();
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.columns = {{QStringLiteral("TipoDeFormulario"), QStringLiteral("Formulário"), 300, {}}};
    c.fields = {campo("TipoDeFormulario", "Tipo de Formulário")};
    return c;
}
} // namespace

TForm_Formulario::TForm_Formulario(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoFormulario(conexao(operacional, Servidor::Operacional)), parent)
{
    ClientDataSet_Formulario = dataSet();
    auto *banner = new QLabel(QStringLiteral("Cadastrar um movo tipo de formulário"), editPage());
    banner->setObjectName(QStringLiteral("Label_Banner"));
    // Row 0 pushes the existing field down, and a widget inserted without a label spans both
    // columns. It needs the edit page to have a form layout.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(0, banner);
}

} // namespace cv::registers
