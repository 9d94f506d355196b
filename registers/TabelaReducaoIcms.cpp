/*
 * Edits a table of ranges, De to Ate with a Valor, through its own provider on the licence
 * connection. The configuration is built first and handed to RegisterScreen; the constructor then
 * hooks the opening of the data set and the start of a new row, where the server is asked for the
 * next Codigo.
 */
#include "registers/TabelaReducaoIcms.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

cv::ui::RegisterConfig configuracaoTabelaReducaoIcms(remote::ConnectionBroker *licenca)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TabelaReducaoIcms");
    c.caption = QStringLiteral("Tabela de Redução de ICMS");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_IcmsCabrunel"));
    c.connection = licenca;
    c.provider = QStringLiteral("DataSetProvider_IcmsCabrunel");
    c.deleteQuestion = QStringLiteral("Deseja Excluir esta Faixa?");
    c.columns = {{QStringLiteral("De"), QStringLiteral("De"), 100, QStringLiteral("0.00")},
                 {QStringLiteral("Ate"), QString::fromUtf8("Até"), 100, QStringLiteral("0.00")},
                 {QStringLiteral("Valor"), QStringLiteral("Valor Frete"), 100, QStringLiteral("0.00")}};
    return c;
}

} // namespace

TForm_TabelaReducaoIcms::TForm_TabelaReducaoIcms(remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoTabelaReducaoIcms(conexao(licenca, Servidor::Licenca)), parent), m_licenca(conexao(licenca, Servidor::Licenca))
{
    // Done after opening, when the fields can be looked up by name. With "0.00" a value of 12.5
    // shows two decimals.
    dataSet()->afterOpen = [](ClientDataSet &ds) {
        for (const char *f : {"De", "Ate", "Valor"})
            ds.fieldByName(QString::fromLatin1(f))->setDisplayFormat(QStringLiteral("0.00"));
        // Lets a row be posted without a Codigo, which happens when the number could not be
        // fetched for it.
        ds.fieldByName(QStringLiteral("Codigo"))->setRequired(false);
    };
    registroNaGrade(this);
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // Only a RemoteError is swallowed, so the user can go on filling in the row while the
        // server call fails.
        try {
            dataSet()->fieldByName(QStringLiteral("Codigo"))
                ->setValue(m_licenca->appServer().call(QStringLiteral("ProximoCodigoCadastro"), {QStringLiteral("IcmsCabrunel")}));
        } catch (const cv::data::RemoteError &) {
            // left empty: the server numbers the row when it is inserted
        }
    });
}

} // namespace cv::registers
