/*
 * Searches the table LOGRADOURO by postal code, by street, or by street, city and state, and
 * returns the code of the row the user accepts. Leaving a search field starts the query: each exit
 * handler builds a where clause with its values and passes both to pesquisa, which runs the search
 * and a count with the same condition. Rows arrive in packets, with "Mais" fetching the next one
 * and mostraContador comparing the rows read with the total. SelecionaCep wraps this in a modal
 * call and copies the chosen code out.
 */
#include "shell/Cep.h"

#include "platform/ui/FieldExit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

namespace {
// The trailing space matters: pesquisa appends its "where ..." directly to this text.
const QString Colunas = QStringLiteral(
    "Select SiglaDaUf,NomeOficialDaLocalidade,BairroInicialDoLogradouro,BairroFinalDoLogradouro,TipoOficialDoLogradouro,"
    "Preposicao,TituloPatenteOficialLogradouro,NomeOficialDoLogradouro, CepDoLogradouro from LOGRADOURO ");
constexpr int Pacote = 10;
} // namespace

TForm_Cep::TForm_Cep(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Cep"));
    setWindowTitle(QStringLiteral("Pesquisa de Endereço"));

    ClientDataSet_Logradouro = new data::ClientDataSet(this);
    ClientDataSet_Logradouro->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Logradouro->setProviderName(QStringLiteral("DataSetProvider_Logradouro"));
    ClientDataSet_Logradouro->setPacketRecords(Pacote);
    // With fetching on demand off, the grid does not pull in further rows by itself; they come
    // through Button_MaisClick, one packet of Pacote rows at a time.
    ClientDataSet_Logradouro->setFetchOnDemand(false);
    ClientDataSet_Quantidade = new data::ClientDataSet(this);
    ClientDataSet_Quantidade->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Quantidade->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Uf = new data::ClientDataSet(this);
    ClientDataSet_Uf->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Uf->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Uf->setCommandText(QStringLiteral("Select Uf from ESTADO"));

    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Pesquisa por")), 0, 0);
    ComboBox_PesquisaPor = new QComboBox;
    ComboBox_PesquisaPor->addItems({QStringLiteral("Cep"), QStringLiteral("Rua"), QStringLiteral("Rua, Cidade e Estado")});
    g->addWidget(ComboBox_PesquisaPor, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cep")), 0, 2);
    MaskEdit_Cep = new ui::MaskEdit;
    MaskEdit_Cep->setEditMask(QStringLiteral("99999999;1;_"));
    g->addWidget(MaskEdit_Cep, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Rua")), 1, 0);
    Edit_Rua = new QLineEdit;
    g->addWidget(Edit_Rua, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cidade")), 2, 0);
    Edit_Cidade = new QLineEdit;
    g->addWidget(Edit_Cidade, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Uf")), 2, 2);
    ComboBox_Uf = new QComboBox;
    g->addWidget(ComboBox_Uf, 2, 3);
    raiz->addLayout(g);
    DBGrid_Logradouro = CriaGradeConsulta(this, ClientDataSet_Logradouro,
                                          {{QStringLiteral("TipoOficialDoLogradouro"), QStringLiteral("Tipo Rua"), 90, {}},
                                           {QStringLiteral("NomeOficialDoLogradouro"), QStringLiteral("Nome da Rua (Logradouro)"), 240, {}},
                                           {QStringLiteral("BairroInicialDoLogradouro"), QStringLiteral("Bairro"), 140, {}},
                                           {QStringLiteral("NomeOficialDaLocalidade"), QStringLiteral("Cidade"), 140, {}},
                                           {QStringLiteral("SiglaDaUf"), QStringLiteral("Uf"), 30, {}},
                                           {QStringLiteral("CepDoLogradouro"), QStringLiteral("Cep"), 70, {}}},
                                          QStringLiteral("DBGrid_Logradouro"));
    raiz->addWidget(DBGrid_Logradouro, 1);
    auto *rodape = new QHBoxLayout;
    Label_Contador = new QLabel(QStringLiteral("0/0"));
    rodape->addWidget(Label_Contador);
    Gauge = new QProgressBar;
    Gauge->setRange(0, 0);
    // QProgressBar shows a busy animation while its range is 0 to 0, so the maximum is raised to
    // 1. pesquisa and mostraContador also keep it at 1 or more.
    Gauge->setMaximum(1);
    Gauge->setValue(0);
    rodape->addWidget(Gauge, 1);
    Button_Mais = new QPushButton(QStringLiteral("Mais"));
    Button_Mais->setEnabled(false);
    Button_OK = new QPushButton(QStringLiteral("OK"));
    Button_OK->setEnabled(false);
    Button_Fechar = new QPushButton(QStringLiteral("Fechar"));
    rodape->addWidget(Button_Mais);
    rodape->addWidget(Button_OK);
    rodape->addWidget(Button_Fechar);
    raiz->addLayout(rodape);

    if (AbreComEspera(*ClientDataSet_Uf, QString()))
        for (ClientDataSet_Uf->first(); !ClientDataSet_Uf->eof(); ClientDataSet_Uf->next())
            ComboBox_Uf->addItem(ClientDataSet_Uf->fieldByName(QStringLiteral("Uf"))->asString().trimmed());

    connect(ComboBox_PesquisaPor, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisaPorChange(); });
    connect(MaskEdit_Cep, &QLineEdit::editingFinished, this, [this] { MaskEdit_CepExit(); });
    connect(Edit_Rua, &QLineEdit::editingFinished, this, [this] { Edit_RuaExit(); });
    ui::onFieldExit(ComboBox_Uf, [this] { ComboBox_UfExit(); });
    connect(Button_Mais, &QPushButton::clicked, this, [this] { Button_MaisClick(); });
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    // The search types were added before the signal was connected, so the first selection reached
    // no handler; this call sets the initial enabled state of the fields.
    ComboBox_PesquisaPorChange();
    resize(760, 460);
}

void TForm_Cep::ComboBox_PesquisaPorChange()
{
    // The index is compared with PorCep, PorRua and PorRuaCidadeEstado, so the order of the items
    // added in the constructor has to match those constants.
    const int tipo = ComboBox_PesquisaPor->currentIndex();
    MaskEdit_Cep->setEnabled(tipo == PorCep);
    Edit_Rua->setEnabled(tipo != PorCep);
    Edit_Cidade->setEnabled(tipo == PorRuaCidadeEstado);
    ComboBox_Uf->setEnabled(tipo == PorRuaCidadeEstado);
}

// Clears the total, counter and buttons first, so a search that fails leaves nothing of the
// previous one to accept. Both data sets get the same condition and the same parameters, otherwise
// the total would not belong to the rows shown. Values travel as parameters and are not pasted
// into the SQL.
bool TForm_Cep::pesquisa(const QString &condicao, const QList<QPair<QString, QString>> &valores)
{
    m_total = 0;
    Button_OK->setEnabled(false);
    Button_Mais->setEnabled(false);
    Label_Contador->setText(QStringLiteral("0/0"));
    Gauge->setMaximum(1);
    Gauge->setValue(0);
    ClientDataSet_Logradouro->close();
    ClientDataSet_Logradouro->params().clear();
    ClientDataSet_Logradouro->setCommandText(Colunas + condicao);
    ClientDataSet_Quantidade->close();
    ClientDataSet_Quantidade->params().clear();
    ClientDataSet_Quantidade->setCommandText(QStringLiteral("Select Count(CepDoLogradouro) QuantidadeRegistros from LOGRADOURO ") + condicao);
    for (const auto &[nome, valor] : valores) {
        ClientDataSet_Logradouro->setParam(nome, valor);
        ClientDataSet_Quantidade->setParam(nome, valor);
    }
    if (!AbreComEspera(*ClientDataSet_Logradouro, QStringLiteral("Aguarde! Pesquisando base de dados de Endereço")))
        return false;
    // A failed count does not fail the search: m_total stays 0, which keeps "Mais" disabled, while
    // the rows already read can still be accepted.
    if (AbreComEspera(*ClientDataSet_Quantidade, QString()))
        m_total = ClientDataSet_Quantidade->fieldByName(QStringLiteral("QuantidadeRegistros"))->asInteger();
    Button_OK->setEnabled(true);
    mostraContador();
    return true;
}

void TForm_Cep::mostraContador()
{
    const int lidos = ClientDataSet_Logradouro->recordCount();
    Label_Contador->setText(QStringLiteral("%1/%2").arg(lidos).arg(m_total));
    // The maximum is set before the value, since a value above the old maximum would be ignored.
    // With 10 rows read of 37 the label shows "10/37" and "Mais" is enabled; after three more
    // packets it shows "37/37" and the button goes off.
    Gauge->setMaximum(std::max(m_total, 1));
    Gauge->setValue(std::min(lidos, std::max(m_total, 1)));
    Button_Mais->setEnabled(lidos < m_total && ClientDataSet_Logradouro->hasMoreRows());
}

void TForm_Cep::MaskEdit_CepExit()
{
    QString cep = MaskEdit_Cep->value();
    cep.remove(u' ');
    if (cep.isEmpty()) {
        ComboBox_PesquisaPor->setFocus();
        return;
    }
    // An incomplete code starts no search and gives no message; the field simply keeps what was
    // typed.
    if (cep.size() != 8)
        return;
    if (!pesquisa(QStringLiteral("where CepDoLogradouro=:CepDoLogradouro"), {{QStringLiteral("CepDoLogradouro"), cep}})) {
        // A search that fails with the data set open is reported as not found; with it closed, no
        // message is added here.
        if (ClientDataSet_Logradouro->active())
            ui::showMessage(QStringLiteral("Endereço não Localizado com este número de Cep"));
        MaskEdit_Cep->setValue(QString());
        MaskEdit_Cep->setFocus();
        return;
    }
    // A single hit moves the focus to OK so that it can be accepted at once; several hits move it
    // to the grid for a choice.
    if (ClientDataSet_Logradouro->recordCount() == 1)
        Button_OK->setFocus();
    else
        DBGrid_Logradouro->setFocus();
}

void TForm_Cep::Edit_RuaExit()
{
    const QString rua = Edit_Rua->text().trimmed().toUpper();
    if (rua.isEmpty()) {
        ComboBox_PesquisaPor->setFocus();
        return;
    }
    // Edit_Rua is also enabled for the search by street, city and state, but there the query waits
    // until ComboBox_Uf is left.
    if (ComboBox_PesquisaPor->currentIndex() != PorRua)
        return;
    // The % is appended after EscapaLike has run, so it acts as a wildcard: "flores" is searched
    // as "FLORES%", which finds names beginning with FLORES.
    if (!pesquisa(QStringLiteral("where NomeOficialDoLogradouro Like :NomeOficialDoLogradouro") + QLatin1String(ClausulaEscape),
                  {{QStringLiteral("NomeOficialDoLogradouro"), EscapaLike(rua) + u'%'}})) {
        if (ClientDataSet_Logradouro->active())
            ui::showMessage(QStringLiteral("Endereço não Localizado com este Nome"));
        ComboBox_PesquisaPor->setFocus();
        return;
    }
    DBGrid_Logradouro->setFocus();
}

void TForm_Cep::ComboBox_UfExit()
{
    if (ComboBox_PesquisaPor->currentIndex() != PorRuaCidadeEstado)
        return;
    const QString rua = Edit_Rua->text().trimmed().toUpper();
    if (rua.isEmpty()) {
        ComboBox_PesquisaPor->setFocus();
        return;
    }
    const QString esc = QLatin1String(ClausulaEscape);
    // The escape clause belongs to a single Like, so it is repeated after each one. The city may
    // be left blank: its pattern is then just "%", and street and state alone narrow the search.
    // The state is compared for equality.
    if (!pesquisa(QStringLiteral("where NomeOficialDoLogradouro Like :NomeOficialDoLogradouro") + esc
                      + QStringLiteral(" and NomeOficialDaLocalidade Like :NomeOficialDaLocalidade") + esc
                      + QStringLiteral(" and SiglaDaUf=:SiglaDaUf"),
                  {{QStringLiteral("NomeOficialDoLogradouro"), EscapaLike(rua) + u'%'},
                   {QStringLiteral("NomeOficialDaLocalidade"), EscapaLike(Edit_Cidade->text().trimmed().toUpper()) + u'%'},
                   {QStringLiteral("SiglaDaUf"), ComboBox_Uf->currentText().trimmed()}})) {
        if (ClientDataSet_Logradouro->active())
            ui::showMessage(QStringLiteral("Endereço não Localizado com este nome"));
        Edit_Rua->setFocus();
        return;
    }
    DBGrid_Logradouro->setFocus();
}

void TForm_Cep::Button_MaisClick()
{
    if (!ClientDataSet_Logradouro->active())
        return;
    // The bookmark brings the user back to the row that was current before the packet arrived. If
    // the fetch fails, the message is shown and the counter is still refreshed from the rows at
    // hand.
    const data::Bookmark b = ClientDataSet_Logradouro->getBookmark();
    try {
        ClientDataSet_Logradouro->getNextPacket();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (ClientDataSet_Logradouro->bookmarkValid(b))
        ClientDataSet_Logradouro->gotoBookmark(b);
    mostraContador();
}

void TForm_Cep::SelecionaCep(QString &Cep, QString &Cep2)
{
    // Both results are emptied first, so after a cancel the caller finds two empty strings and not
    // its old values.
    Cep.clear();
    Cep2.clear();
    TForm_Cep dlg(QApplication::activeWindow());
    dlg.ComboBox_PesquisaPor->setFocus();
    // Accepting is not enough: without an open data set that holds a row there is no current
    // record to read the code from.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Logradouro->active() || dlg.ClientDataSet_Logradouro->isEmpty())
        return;
    Cep = dlg.ClientDataSet_Logradouro->fieldByName(QStringLiteral("CepDoLogradouro"))->asString();
    Cep2 = Cep;
}

} // namespace cv::shell
