/*
 * Sets up a catalogue screen whose behaviour comes from CadastroComPesquisa. A configuration built
 * by a free function names the table, provider, grid columns and edit fields; the constructor
 * passes it to the base class and then adjusts how the code field is treated.
 */
#include "registers/LicencaParaTransportre.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {
// A free function, because the base class needs the finished configuration before any member of
// the form exists.
cv::ui::RegisterConfig configuracaoLicencaParaTransportre(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_LicencaParaTransportre");
    c.caption = QString::fromUtf8("Cadastro Licença para Transporte");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_LicencaParaTransportre"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_LIcencaParaTransporte");
    c.commandText = QStringLiteral("Select * from LICENCAPARATRANSPORTE");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QString::fromUtf8("Deseja Excluir esta Licenca para Transporte?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Licenca para Transporte");
    c.columns = {{QStringLiteral("CodigoDaLicenca"), QString::fromUtf8("Código"), 80, {}},
                 {QStringLiteral("DescricaoDaLicenca"), QString::fromUtf8("Descrição"), 360, {}}};
    c.fields = {campo("CodigoDaLicenca", "Tipo"), campo("DescricaoDaLicenca", "Descrição")};
    return c;
}
} // namespace

TForm_LicencaParaTransportre::TForm_LicencaParaTransportre(remote::ConnectionBroker *comercial, QWidget *parent)
    : CadastroComPesquisa(configuracaoLicencaParaTransportre(conexao(comercial, Servidor::Comercial)),
                          PesquisaDeCatalogo{QStringLiteral("LICENCAPARATRANSPORTE"), QStringLiteral("DescricaoDaLicenca"), QStringLiteral("Nenhuma Licenca para Transporte foi Encontrada")}, parent)
{
    // the code once came from the tick counter and could repeat; the server numbers it now
    CodigoDoServidor(this, QStringLiteral("CodigoDaLicenca"));
    // Fields can be looked up once the data set is open, so the requirement is lifted in
    // afterOpen, at each opening. Otherwise a new row, whose code is still empty, could be refused
    // at post.
    dataSet()->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDaLicenca")))
            f->setRequired(false);   // the server numbers the row when it is stored
    };
    // Typing starts at the description, since the user does not supply the code.
    setFirstEdit(control(QStringLiteral("DescricaoDaLicenca")));
}

} // namespace cv::registers
