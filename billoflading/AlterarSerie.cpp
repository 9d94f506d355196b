/*
 * Finds one bill by branch and control number, shows it with its invoices and totals, and asks the
 * server to change the series. Bill and invoices sit in two datasets, the second opened with keys
 * read from the first, so the bill has to be found before its invoices can be. The displayed
 * totals and status are derived from those datasets and refreshed after a search or a successful
 * change. A change depends on a loaded bill whose status still permits it, and success closes both
 * datasets, which makes the user search again.
 */
#include "billoflading/AlterarSerie.h"

#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/OperacoesCtrcVantorel.h"
#include "billoflading/PorNumeroRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// The query text is fixed here for the life of the dataset; a search only changes the parameters
// P0 and P1. The dataset is returned closed and belongs to pai.
data::ClientDataSet *conjuntoDaSerie(QObject *pai, const char *nome, remote::ConnectionBroker *b, const char *sql)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

// Created without a parent: the label gets one when its layout is installed in the form, which
// then deletes it.
QLabel *totalDaSerie(const char *nome)
{
    auto *l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("border: 1px solid #9a9a9a; background: white; padding: 2px;"));
    return l;
}

} // namespace

// Walks all invoices and leaves the cursor on the first row, so any earlier position in the grid
// is lost. A closed dataset returns the initial TotaisDasNotas. Two invoices with 2 and 3 volumes
// weighing 1.5 and 2.25 give 5 volumes and a weight of 3.75.
TotaisDasNotas somaDasNotas(data::ClientDataSet &notas)
{
    TotaisDasNotas t;
    if (!notas.active())
        return t;
    for (notas.first(); !notas.eof(); notas.next()) {
        t.volumes += notas.fieldByName(QStringLiteral("Volumes"))->asInteger();
        t.peso += notas.fieldByName(QStringLiteral("Peso"))->asFloat();
        t.valor += notas.fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
    }
    notas.first();
    return t;
}

TForm_AlterarSerie::TForm_AlterarSerie(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_AlterarSerie"));
    setWindowTitle(QString::fromUtf8("Alterar Série da Nota Fsical"));
    // The window deletes itself on closing, so it has to be allocated with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 560);
    ClientDataSet_Conhecimento = conjuntoDaSerie(this, "ClientDataSet_Conhecimento", m_operacional, operacoes::SqlCtrcDaSerie);
    ClientDataSet_NotaFiscal = conjuntoDaSerie(this, "ClientDataSet_NotaFiscal", m_operacional, operacoes::SqlNotasDaSerie);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Alterar para")));
    dxBarCombo_Serie = new QComboBox;
    dxBarCombo_Serie->setObjectName(QStringLiteral("dxBarCombo_Serie"));
    dxBarCombo_Serie->addItems({QStringLiteral("NF"), QStringLiteral("NFST"), QStringLiteral("UNI"), QStringLiteral("MINUTA")});
    // The combo is not editable, so this selects the matching entry from the list above, and the
    // series later sent to the server is one of those four texts.
    dxBarCombo_Serie->setCurrentText(QStringLiteral("UNI"));
    barra->addWidget(dxBarCombo_Serie);
    dxBarButton_Alterar = new QPushButton(QString::fromUtf8("Alterar a Série"));
    dxBarButton_Alterar->setObjectName(QStringLiteral("dxBarButton_Alterar"));
    barra->addWidget(dxBarButton_Alterar);
    barra->addWidget(new QPushButton(QStringLiteral("Ajuda")));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    // Has to come after the text is set, since a button text containing & installs a shortcut of
    // its own and would replace Escape.
    fechar->setShortcut(Qt::Key_Escape);
    barra->addWidget(fechar);
    barra->addStretch();
    raiz->addLayout(barra);

    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Filial/Controle")));
    // Starts with the session's branch but stays editable, so a bill of another branch can be
    // looked up.
    Edit_Filial = new QLineEdit(shell::Config().Filial);
    Edit_Filial->setObjectName(QStringLiteral("Edit_Filial"));
    Edit_Filial->setMaximumWidth(40);
    Edit_Controle = new QLineEdit;
    Edit_Controle->setObjectName(QStringLiteral("Edit_Controle"));
    Edit_Controle->setMaximumWidth(130);
    BitBtn_Nota = new QPushButton(QStringLiteral("Pesquisar"));
    BitBtn_Nota->setObjectName(QStringLiteral("BitBtn_Nota"));
    busca->addWidget(Edit_Filial);
    busca->addWidget(Edit_Controle);
    busca->addWidget(BitBtn_Nota);
    busca->addStretch();
    raiz->addLayout(busca);

    DBGrid_Conhecimento = shell::CriaGradeConsulta(this, ClientDataSet_Conhecimento,
                                                   {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 50, {}},
                                                    {QStringLiteral("Controle"), QStringLiteral("Controle"), 110, {}},
                                                    {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 60, {}},
                                                    {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 280, {}},
                                                    {QStringLiteral("Descricao"), QString::fromUtf8("Serviço"), 160, {}}},
                                                   QStringLiteral("DBGrid_Conhecimento"));
    DBGrid_Conhecimento->setMaximumHeight(90);
    raiz->addWidget(DBGrid_Conhecimento);
    raiz->addWidget(new QLabel(QStringLiteral("Notas Fiscal")));
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(this, ClientDataSet_NotaFiscal,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 100, {}},
                                                  {QStringLiteral("SerieDaNota"), QString::fromUtf8("Série"), 60, {}},
                                                  {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 80, {}},
                                                  {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("#,##0.000")},
                                                  {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 120, QStringLiteral("#,##0.00")}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    raiz->addWidget(DBGrid_NotaFiscal, 1);
    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Totais")));
    Label_TVolumes = totalDaSerie("Label_TVolumes");
    Label_TPeso = totalDaSerie("Label_TPeso");
    Label_TValorDaNota = totalDaSerie("Label_TValorDaNota");
    totais->addWidget(Label_TVolumes);
    totais->addWidget(Label_TPeso);
    totais->addWidget(Label_TValorDaNota);
    totais->addSpacing(20);
    totais->addWidget(new QLabel(QString::fromUtf8("Situação")));
    Label_Situacao = totalDaSerie("Label_Situacao");
    // The status is text rather than a number, so the width and right alignment given by
    // totalDaSerie are replaced for this label.
    Label_Situacao->setMinimumWidth(200);
    Label_Situacao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    totais->addWidget(Label_Situacao);
    totais->addStretch();
    raiz->addLayout(totais);

    // editingFinished comes on Enter or when the field loses focus, so moving on to the search
    // button completes the number before Pesquisar reads it. Pesquisar does not repeat this step.
    connect(Edit_Controle, &QLineEdit::editingFinished, this, &TForm_AlterarSerie::completaControle);
    connect(BitBtn_Nota, &QPushButton::clicked, this, &TForm_AlterarSerie::Pesquisar);
    connect(dxBarButton_Alterar, &QPushButton::clicked, this, &TForm_AlterarSerie::AlterarSerie);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Normalises the typed control number through numeroDigitado, using the width LarguraDoControle.
// An empty optional means the text was rejected: it stays as typed, the user is told and focus
// returns to the field. Otherwise the returned text replaces what was typed.
bool TForm_AlterarSerie::completaControle()
{
    const std::optional<QString> c = numeroDigitado(Edit_Controle->text().trimmed(), LarguraDoControle);
    if (!c) {
        ui::showMessage(QString::fromUtf8("Digite apenas Números para este Campo"));
        Edit_Controle->setFocus();
        return false;
    }
    Edit_Controle->setText(*c);
    return true;
}

// Both fills and clears the bottom line, depending on whether a bill is loaded. Without one the
// labels are blank; a bill that has no invoices shows zeros, which keeps the two cases apart. Call
// it after the datasets have been opened or closed, as it reads their present state.
void TForm_AlterarSerie::mostraTotais()
{
    const bool tem = ClientDataSet_Conhecimento->active() && !ClientDataSet_Conhecimento->isEmpty();
    const TotaisDasNotas t = somaDasNotas(*ClientDataSet_NotaFiscal);
    Label_TVolumes->setText(tem ? QString::number(t.volumes) : QString());
    Label_TPeso->setText(tem ? text::formatFloat(u"#,##0.000", t.peso) : QString());
    Label_TValorDaNota->setText(tem ? text::formatFloat(u"#,##0.00", t.valor) : QString());
    Label_Situacao->setText(tem ? ClientDataSet_Conhecimento->fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString().trimmed()
                                : QString());
}

void TForm_AlterarSerie::Pesquisar()
{
    // Both are closed before the new search so that invoices of the previous bill cannot remain
    // under a different one, or under none when nothing is found.
    ClientDataSet_NotaFiscal->close();
    ClientDataSet_Conhecimento->close();
    ClientDataSet_Conhecimento->setParam(QStringLiteral("P0"), Edit_Filial->text());
    ClientDataSet_Conhecimento->setParam(QStringLiteral("P1"), Edit_Controle->text());
    ClientDataSet_Conhecimento->open();
    if (ClientDataSet_Conhecimento->isEmpty()) {
        // With the bill dataset empty and the invoices closed, this blanks the totals and the
        // status left from the last search.
        mostraTotais();
        ui::showMessage(QString::fromUtf8("Nota não Cadastrada..."));
        Edit_Controle->setFocus();
        return;
    }
    // The keys come from the row that was found, not from the edit fields, so the invoices match
    // the bill on screen even if the text is changed later.
    ClientDataSet_NotaFiscal->setParam(QStringLiteral("P0"), ClientDataSet_Conhecimento->fieldByName(QStringLiteral("FilialLancamento"))->asString());
    ClientDataSet_NotaFiscal->setParam(QStringLiteral("P1"), ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Controle"))->asString());
    ClientDataSet_NotaFiscal->open();
    mostraTotais();
    DBGrid_Conhecimento->setFocus();
}

// Checks the loaded bill first, asks the user, and only then calls the server.
void TForm_AlterarSerie::AlterarSerie()
{
    if (!ClientDataSet_Conhecimento->active() || ClientDataSet_Conhecimento->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Conhecimento para Alterar a Série."));
        return;
    }
    const QString situacao = ClientDataSet_Conhecimento->fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString().trimmed();
    // A bill in either of these states is refused before the question is asked. The status is the
    // one read by the last search, so it may have changed since; the server makes its own check
    // when called. The value is trimmed because the comparison is exact.
    if (situacao == QLatin1String(SituacaoImpresso) || situacao == QLatin1String(SituacaoAgrupado)) {
        ui::showMessage(QString::fromUtf8("Série desta Nota náo pode mais ser Alterada."));
        return;
    }
    const QString serie = dxBarCombo_Serie->currentText().trimmed();
    if (!ui::askYesNo(QString::fromUtf8("Deseja Alterar a Série da Nota para ") + serie + QStringLiteral(" ?")))
        return;
    shell::MostraProcessa(QString::fromUtf8("Aguarde... Alterando Série da Nota..."));
    bool alterou = false;
    try {
        // The bill is named by its loaded branch and control number, so text typed in the search
        // fields after the search has no effect on which bill is changed.
        alterou = m_operacional->appServer()
                      .call(QStringLiteral("AlteraSerieDaNota"),
                            {ClientDataSet_Conhecimento->fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                             ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Controle"))->asString(), serie})
                      .toBool();
    } catch (const data::RemoteError &e) {
        // The waiting window goes first so that it does not stay up behind the message. The bill
        // remains loaded, and the user can try another series.
        shell::FechaProcessa();
        ui::showMessage(e.message());   // the server's own check, a CT-e SEFAZ knows included
        return;
    }
    shell::FechaProcessa();
    // A false result changes nothing on screen: the bill and its invoices stay open.
    if (!alterou)
        return;
    // The rows in memory still carry the old series. Closing them and then refreshing the totals
    // clears the screen, and a new search shows the stored values.
    ClientDataSet_Conhecimento->close();
    ClientDataSet_NotaFiscal->close();
    mostraTotais();
}

} // namespace cv::billoflading
