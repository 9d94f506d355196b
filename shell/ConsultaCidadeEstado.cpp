/*
 * Looks up cities by the start of their name within one state. The constructor opens the state
 * dataset once to fill the combo box, then wires the search to both the button and leaving that
 * box. Button_LocalizarClick rebuilds the city query from the two fields, and its result decides
 * whether OK is enabled and where the focus goes. The chosen city is the current row of the city
 * dataset.
 */
#include "shell/ConsultaCidadeEstado.h"

#include "platform/ui/FieldExit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_ConsultaCidadeEstado::TForm_ConsultaCidadeEstado(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaCidadeEstado"));
    setWindowTitle(QStringLiteral("Consulta Cidade e Estado"));
    ClientDataSet_Cidade = new data::ClientDataSet(this);
    ClientDataSet_Cidade->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Cidade->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cidade->setPacketRecords(15);
    ClientDataSet_Estado = new data::ClientDataSet(this);
    ClientDataSet_Estado->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Estado->setProviderName(QStringLiteral("DataSetProvider_Uf"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Cidade")));
    Edit_Cidade = new QLineEdit;
    linha->addWidget(Edit_Cidade, 1);
    linha->addWidget(new QLabel(QStringLiteral("Uf")));
    ComboBox_Uf = new QComboBox;
    linha->addWidget(ComboBox_Uf);
    Button_Localizar = new QPushButton(QStringLiteral("Localizar"));
    linha->addWidget(Button_Localizar);
    raiz->addLayout(linha);
    DBGrid_Cidade = CriaGradeConsulta(this, ClientDataSet_Cidade,
                                      {{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                       {QStringLiteral("Uf"), {}, 30, {}},
                                       {QStringLiteral("Cidade"), {}, 260, {}}},
                                      QStringLiteral("DBGrid_Cidade"));
    raiz->addWidget(DBGrid_Cidade, 1);
    // This call supplies Button_OK, which the search uses, so it must come before any search can
    // run.
    raiz->addLayout(LinhaOkCancelar(this, Button_OK, Button_Cancelar));

    // If the states cannot be loaded, the box stays empty and the dialog still opens. Otherwise Qt
    // selects the first item added, so a search has a state even if the user picks none.
    if (AbreComEspera(*ClientDataSet_Estado, QString()))
        for (ClientDataSet_Estado->first(); !ClientDataSet_Estado->eof(); ClientDataSet_Estado->next())
            ComboBox_Uf->addItem(ClientDataSet_Estado->fieldByName(QStringLiteral("Uf"))->asString().trimmed());

    connect(Button_Localizar, &QPushButton::clicked, this, [this] { Button_LocalizarClick(); });
    ui::onFieldExit(ComboBox_Uf, [this] { Button_LocalizarClick(); });
    InstalaTeclasDeConsulta(this, ClientDataSet_Cidade, Qt::Key_F9, Qt::Key_F10);
    resize(460, 400);
}

void TForm_ConsultaCidadeEstado::Button_LocalizarClick()
{
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->params().clear();
    ClientDataSet_Cidade->setCommandText(QStringLiteral("Select CodigoDaCidade,Uf,Cidade from CIDADE where Cidade Like :P0")
                                         + QLatin1String(ClausulaEscape) + QStringLiteral(" and Uf=:P1"));
    // The wildcard is added after escaping and at the end: "santa" becomes "SANTA%" and finds
    // "SANTA CRUZ" but not "NOVA SANTA". An empty name becomes "%", which lists the state's
    // cities.
    ClientDataSet_Cidade->setParam(QStringLiteral("P0"), EscapaLike(Edit_Cidade->text().trimmed().toUpper()) + u'%');
    ClientDataSet_Cidade->setParam(QStringLiteral("P1"), ComboBox_Uf->currentText().trimmed());
    const bool achou = AbreComEspera(*ClientDataSet_Cidade, QStringLiteral("Aguarde! Pesquisando Cidades"));
    Button_OK->setEnabled(achou);
    if (!achou) {
        // `achou` is also false when the opening failed; the message is for a search that ran and
        // found nothing. In both cases the focus returns to the name.
        if (ClientDataSet_Cidade->active())
            ui::showMessage(QStringLiteral("Cidade não Cadastrada"));
        Edit_Cidade->setFocus();
        return;
    }
    // With the focus in the grid, the arrow keys can pick a row at once.
    DBGrid_Cidade->setFocus();
}

} // namespace cv::shell
