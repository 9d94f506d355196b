/*
 * Finds streets by the start of their name within one state and hands the chosen one back as six
 * texts. Leaving the street field runs the query, whose result decides whether OK is enabled and
 * where the focus goes. SelecionaLogradouro shows the single kept dialog and reads the dataset's
 * current row after OK. Because dialog and dataset outlive each showing, the last rows, and an
 * enabled OK, are still there the next time.
 */
#include "shell/ConsultaRua.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_ConsultaRua::TForm_ConsultaRua(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaRua"));
    setWindowTitle(QStringLiteral("Consulta de Endereço pelo Nome da Rua + Uf"));
    ClientDataSet_Logradouro = new data::ClientDataSet(this);
    // The broker is taken once, here; DefineBrokersDasConsultas called later does not change a
    // dialog that already exists.
    ClientDataSet_Logradouro->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Logradouro->setProviderName(QStringLiteral("DataSetProvider_Logradouro"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nome da Rua")));
    Edit_Rua = new QLineEdit;
    linha->addWidget(Edit_Rua, 1);
    linha->addWidget(new QLabel(QStringLiteral("Uf")));
    ComboBox_Uf = new QComboBox;
    for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI",
                           "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        ComboBox_Uf->addItem(QString::fromLatin1(uf));
    ComboBox_Uf->setCurrentText(QStringLiteral("SP"));
    linha->addWidget(ComboBox_Uf);
    raiz->addLayout(linha);
    // The column names have to match fields of the select in Edit_RuaExit. BairroFinalDoLogradouro
    // is fetched there but not shown.
    DBGrid_Logradouro = CriaGradeConsulta(this, ClientDataSet_Logradouro,
                                          {{QStringLiteral("TipoOficialDoLogradouro"), QStringLiteral("Tipo"), 80, {}},
                                           {QStringLiteral("NomeOficialDoLogradouro"), QStringLiteral("Rua"), 220, {}},
                                           {QStringLiteral("BairroInicialDoLogradouro"), QStringLiteral("Bairro"), 140, {}},
                                           {QStringLiteral("NomeOficialDaLocalidade"), QStringLiteral("Cidade"), 140, {}},
                                           {QStringLiteral("SiglaDaUF"), QStringLiteral("Uf"), 30, {}},
                                           {QStringLiteral("CepDoLogradouro"), QStringLiteral("Cep"), 70, {}}},
                                          QStringLiteral("DBGrid_Logradouro"));
    raiz->addWidget(DBGrid_Logradouro, 1);
    raiz->addLayout(LinhaOkCancelar(this, Button_OK, Button_Cancelar));

    // editingFinished comes on Enter and on loss of focus, so there is no search button. Choosing
    // another state does not search by itself; the street field has to be finished again.
    connect(Edit_Rua, &QLineEdit::editingFinished, this, [this] { Edit_RuaExit(); });
    InstalaTeclasDeConsulta(this, ClientDataSet_Logradouro, Qt::Key_F9, Qt::Key_F10);
    resize(720, 380);
}

void TForm_ConsultaRua::Edit_RuaExit()
{
    const QString texto = Edit_Rua->text().trimmed().toUpper();
    // A blank name runs no query, which would otherwise ask for every street of the state; the
    // rows already on show stay.
    if (texto.isEmpty())
        return;
    const QString esc = QLatin1String(ClausulaEscape);
    ClientDataSet_Logradouro->close();
    ClientDataSet_Logradouro->params().clear();
    ClientDataSet_Logradouro->setCommandText(
        QStringLiteral("Select CepDoLogradouro,TipoOficialDoLogradouro,BairroInicialDoLogradouro,BairroFinalDoLogradouro,"
                       "NomeOficialDaLocalidade,NomeOficialDoLogradouro,SiglaDaUF from LOGRADOURO where NomeOficialDoLogradouro Like :P0")
        + esc + QStringLiteral(" and SiglaDaUF=:P1"));
    // The typed text is escaped first and the wildcard added after, so only this last % acts as
    // one: "flores" is sent as FLORES% and finds names that begin with it.
    ClientDataSet_Logradouro->setParam(QStringLiteral("P0"), EscapaLike(texto) + u'%');
    ClientDataSet_Logradouro->setParam(QStringLiteral("P1"), ComboBox_Uf->currentText().trimmed());
    const bool achou = AbreComEspera(*ClientDataSet_Logradouro, QString());
    Button_OK->setEnabled(achou);
    if (!achou) {
        // Still open means the query ran and found nothing. If it is closed, the open failed and
        // AbreComEspera has already shown the error, so a second message would mislead.
        if (ClientDataSet_Logradouro->active())
            ui::showMessage(QStringLiteral("Endreço não foi Localizado no Cadastro dos Correios"));
        Edit_Rua->setFocus();
    } else if (ClientDataSet_Logradouro->recordCount() == 1) {
        // With a single street the focus goes straight to OK, so the keyboard can confirm it at
        // once; with several, the grid takes the focus for a choice.
        Button_OK->setFocus();
    } else {
        DBGrid_Logradouro->setFocus();
    }
}

void TForm_ConsultaRua::keyPressEvent(QKeyEvent *e)
{
    // Escape goes back to the street field with its text selected, ready to be typed over.
    // Returning here keeps the key from QDialog, which would close the dialog.
    if (e->key() == Qt::Key_Escape) {
        Edit_Rua->setFocus();
        Edit_Rua->selectAll();
        return;
    }
    QDialog::keyPressEvent(e);
}

TForm_ConsultaRua *TForm_ConsultaRua::instancia()
{
    // QPointer turns null when the dialog is destroyed, so the next call builds a new one instead
    // of returning a dangling pointer.
    static QPointer<TForm_ConsultaRua> form;
    if (!form)
        form = new TForm_ConsultaRua;
    return form;
}

void TForm_ConsultaRua::SelecionaLogradouro(QString &TipoDoLogradouro, QString &Logradouro, QString &Bairro, QString &Localidade,
                                            QString &Uf, QString &Cep)
{
    // Emptied before the dialog runs, so each early return leaves all six empty and nothing of the
    // caller's old address remains.
    for (QString *s : {&TipoDoLogradouro, &Logradouro, &Bairro, &Localidade, &Uf, &Cep})
        s->clear();
    TForm_ConsultaRua *dlg = instancia();
    dlg->Edit_Rua->setFocus();
    data::ClientDataSet *ds = dlg->ClientDataSet_Logradouro;
    // Accepted alone is not enough: the current row can be read only from an open dataset that has
    // rows.
    if (ui::runModal(*dlg) != QDialog::Accepted || !ds->active() || ds->isEmpty())
        return;
    auto v = [ds](const char *f) { return ds->fieldByName(QString::fromLatin1(f))->asString(); };
    // These names are in upper case while the select writes them in mixed case, so the reads
    // depend on fieldByName ignoring case.
    TipoDoLogradouro = v("TIPOOFICIALDOLOGRADOURO");
    Logradouro = v("NOMEOFICIALDOLOGRADOURO");
    Bairro = v("BAIRROINICIALDOLOGRADOURO");
    Localidade = v("NOMEOFICIALDALOCALIDADE");
    Uf = v("SIGLADAUF");
    Cep = v("CEPDOLOGRADOURO");
}

} // namespace cv::shell
