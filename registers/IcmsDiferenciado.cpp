/*
 * Configures a RegisterScreen for ICMS rates tied to a CNPJ or CPF and leaves loading, saving and
 * deleting to that base class. Its additions are the help button and placing the cursor when a
 * record is started.
 */
#include "registers/IcmsDiferenciado.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {

// RazaoSocial is a grid column but not an edit field: the name is displayed, while only the
// document and the rate are typed. CnpjCpf selects the edit kind for the document.
cv::ui::RegisterConfig configuracaoIcmsDiferenciado(remote::ConnectionBroker *cadastro)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_IcmsDiferenciado");
    c.caption = QStringLiteral("Aliquota de ICMS Diferenciado");
    c.dataSet = new cv::data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_IcmsDiferenciado"));
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_IcmsDiferenciado");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Icms Diferenciado");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Icms Diferenciado");
    c.columns = {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                 {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 320, {}},
                 {QStringLiteral("Aliquota"), QString::fromUtf8("Alíquota"), 80, {}}};
    c.fields = {campo("Cnpj", "CNPJ", cv::ui::EditKind::CnpjCpf), campo("Aliquota", "Aliquota")};
    return c;
}

} // namespace

TForm_IcmsDiferenciado::TForm_IcmsDiferenciado(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoIcmsDiferenciado(conexao(cadastro, Servidor::OperacionalCadastro)), parent)
{
    BotaoDeAjuda(this, QStringLiteral("Ajuda"));
    // A new record starts at the document. control() is tested before use, so a layout without
    // that field simply leaves the focus alone.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *w = control(QStringLiteral("Cnpj")))
            w->setFocus();
    });
}

} // namespace cv::registers
