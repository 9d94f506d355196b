/*
 * Sets up the register of cargo profiles. A config function names the table, provider, grid
 * columns and edit fields, and the constructor passes it to CadastroComPesquisa together with a
 * search by Descricao. The constructor then prepares the row code to be given by the server, so
 * typing starts at the description.
 */
#include "registers/TipoDeCarga.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {
cv::ui::RegisterConfig configuracaoTipoDeCarga(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TipoDeCarga");
    c.caption = QString::fromUtf8("Cadastro de Perfil de Carga");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_TipoDeCarga"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_TipoDeCarga");
    c.commandText = QStringLiteral("Select * from PERFILDACARGA");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    // the navigator's own Yes/No question
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Perfil de Carga");
    c.columns = {{QStringLiteral("CodigoPerfilCarga"), QString::fromUtf8("Código"), 80, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 360, {}}};
    // These names, like those of the grid columns, must match columns that the select returns.
    c.fields = {campo("CodigoPerfilCarga", "Tipo"), campo("Descricao", "Descrição")};
    return c;
}
} // namespace

TForm_TipoDeCarga::TForm_TipoDeCarga(remote::ConnectionBroker *comercial, QWidget *parent)
    : CadastroComPesquisa(configuracaoTipoDeCarga(conexao(comercial, Servidor::Comercial)),
                          PesquisaDeCatalogo{QStringLiteral("PERFILDACARGA"), QStringLiteral("Descricao"), QStringLiteral("Nenhum Perfil de Carga foi Encontrado")}, parent)
{
    // the code once came from the tick counter and could repeat; the server numbers it now
    CodigoDoServidor(this, QStringLiteral("CodigoPerfilCarga"));
    // Set on every open, when the fields exist. A code still marked as required would stand in the
    // way of a new row posted without one; if the column is absent, the step is skipped.
    dataSet()->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoPerfilCarga")))
            f->setRequired(false);   // the server numbers the row when it is stored
    };
    setFirstEdit(control(QStringLiteral("Descricao")));
}

} // namespace cv::registers
