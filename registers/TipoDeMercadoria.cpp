/*
 * Sets up the register of goods types, wholly by configuration: the constructor hands the config
 * and a search by Descricao to CadastroComPesquisa and adds no behaviour of its own. The screen
 * and data set are named after "Mercadoria", while the provider, table and messages say
 * "Material"; both refer to the same register.
 */
#include "registers/TipoDeMercadoria.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {
cv::ui::RegisterConfig configuracaoTipoDeMercadoria(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TipoDeMercadoria");
    c.caption = QString::fromUtf8("Cadastro de Tipo de Mercadoria");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_TipoDeMercadoria"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_TipoDeMaterial");
    c.commandText = QStringLiteral("Select * from TipoDeMaterial");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QString::fromUtf8("Deseja Excluir este Tipo de Material?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Tipo de Material");
    // TipoDeMaterial is the name of the table and also of its code column, so here it means the
    // column.
    c.columns = {{QStringLiteral("TipoDeMaterial"), QString::fromUtf8("Código"), 80, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 360, {}}};
    c.fields = {campo("TipoDeMaterial", "Tipo"), campo("Descricao", "Descrição")};
    return c;
}
} // namespace

// The PesquisaDeCatalogo values are the table, the column searched and the text for an empty
// result. The table must stay the same as in commandText.
TForm_TipoDeMercadoria::TForm_TipoDeMercadoria(remote::ConnectionBroker *comercial, QWidget *parent)
    : CadastroComPesquisa(configuracaoTipoDeMercadoria(conexao(comercial, Servidor::Comercial)),
                          PesquisaDeCatalogo{QStringLiteral("TipoDeMaterial"), QStringLiteral("Descricao"), QStringLiteral("Nenhum Tipo de Material foi Encontrado")}, parent)
{
}

} // namespace cv::registers
