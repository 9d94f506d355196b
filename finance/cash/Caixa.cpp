/*
 * Searches, enters, changes, deletes and prints the cash movements of a bank account, all through
 * one dataset, ClientDataSet_Caixa. The search replaces that dataset's query, and both grids and
 * the entry controls are bound to it. Its scrolled and stateChanged signals run segueALinha and
 * habilita, which keep the credit/debit choice and the enabled controls in step with the row. An
 * entry starts in Novo or garanteEdicao, takes its accounts from PoePlanoDeContas and
 * PoeCentroDeCusto, and is sent by Confirmar once verificaLancamento reports no failure. Printing
 * uses the rows already loaded plus one query for the earlier balance.
 */
#include "finance/cash/Caixa.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Field, title and width of each column; the grids of both tabs share this list, so a change here
// shows in both.
const QList<contas::ColunaDaGrade> ColunasDoCaixa{{"TipoDeConta", "Tipo Conta", 110}, {"Documento", "Documento", 100},
                                                   {"Data", "Data", 80},               {"ClienteFornecedorTransacao", "Histórico", 260},
                                                   {"Debito", "Débito", 80},           {"Credito", "Crédito", 80},
                                                   {"SaldoDiario", "Saldo", 80}};

// Money is shown with the mask "0.00".
void formataValoresDoCaixa(ClientDataSet *ds)
{
    // A column that the dataset lacks is skipped, not treated as an error.
    for (const char *nome : {"Debito", "Credito", "SaldoDiario"})
        if (data::Field *f = ds->findField(QLatin1String(nome)))
            f->setDisplayFormat(QStringLiteral("0.00"));
}

// An absent field and a blank one both give an empty string, so a test such as == "SIM" is simply
// false for either.
QString campoDoCaixa(const ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

// Controls are bound and signals connected before any dataset is opened, so the first rows already
// pass through segueALinha and habilita.
TForm_Caixa::TForm_Caixa(remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca, remote::ConnectionBroker *acesso,
                         QWidget *parent)
    : QWidget(parent), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)), m_acesso(ou(acesso, shell::dmConexao().ConnectionBroker_Acesso))
{
    setObjectName(QStringLiteral("Form_Caixa"));
    setWindowTitle(u8("Lançamentos no Caixa"));
    // Closing the window deletes the object, so it must be created with new, and a pointer kept by
    // the caller dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 640);
    ClientDataSet_Caixa = novoConjunto(this, m_financeiro, "ClientDataSet_Caixa", sql::ProviderCaixa, "");
    // The query is a common head plus a tail; Pesquisar later keeps the head and swaps in the tail
    // for the period. The head is decoded as UTF-8 and the tails as Latin-1, so accented text
    // belongs in the head only.
    ClientDataSet_Caixa->setCommandText(QString::fromUtf8(sql::MovimentoDoCaixa) + QLatin1String(sql::MovimentoVazio));
    ClientDataSet_ContaBancaria = novoConjunto(this, m_financeiro, "ClientDataSet_ContaBancaria", "DataSetProvider_Geral", sql::ContasBancarias);
    ClientDataSet_TipoDeConta = novoConjunto(this, m_financeiro, "ClientDataSet_TipoDeConta", "DataSetProvider_Geral", sql::TiposDeDocumento);

    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    DBNavigator = new ui::DataNavigator(ClientDataSet_Caixa,
                                        ui::DataNavigator::First | ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Last
                                            | ui::DataNavigator::Insert | ui::DataNavigator::Post | ui::DataNavigator::Cancel
                                            | ui::DataNavigator::Delete,
                                        this);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    // Insert, Post and Delete go through the form's own methods, because defaults, validation and
    // the rule for "SIM" rows live there and not in the dataset.
    DBNavigator->setAction(ui::DataNavigator::Insert, [this] { Novo(); });
    DBNavigator->setAction(ui::DataNavigator::Post, [this] { Confirmar(); });
    DBNavigator->setAction(ui::DataNavigator::Delete, [this] { Deletar(); });
    DBNavigator->setAction(ui::DataNavigator::Cancel, [this] { protegido([this] { ClientDataSet_Caixa->cancel(); }); });
    barra->addWidget(DBNavigator);
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Button_Imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    barra->addWidget(Button_Imprimir);
    barra->addWidget(Button_Fechar);
    barra->addStretch(1);
    lay->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    lay->addWidget(PageControl, 1);

    // "Consulta"
    auto *consulta = new QWidget(PageControl);
    auto *lc = new QVBoxLayout(consulta);
    auto *filtro = new QHBoxLayout;
    DateTimePicker_Inicio = new cv::ui::DateEdit(QDate::currentDate(), consulta);
    DateTimePicker_Inicio->setObjectName(QStringLiteral("DateTimePicker_Inicio"));
    DateTimePicker_Fim = new cv::ui::DateEdit(QDate::currentDate(), consulta);
    DateTimePicker_Fim->setObjectName(QStringLiteral("DateTimePicker_Fim"));
    for (QDateEdit *e : {DateTimePicker_Inicio, DateTimePicker_Fim}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    ComboBox_ContaBancaria = new QComboBox(consulta);
    ComboBox_ContaBancaria->setObjectName(QStringLiteral("ComboBox_ContaBancaria"));
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), consulta);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    filtro->addWidget(new QLabel(u8("Período de"), consulta));
    filtro->addWidget(DateTimePicker_Inicio);
    filtro->addWidget(new QLabel(u8("até"), consulta));
    filtro->addWidget(DateTimePicker_Fim);
    filtro->addWidget(new QLabel(u8("Conta Bancária"), consulta));
    filtro->addWidget(ComboBox_ContaBancaria, 1);
    filtro->addWidget(Button_Pesquisar);
    lc->addLayout(filtro);
    lc->addWidget(contas::gradeDeConsulta(ClientDataSet_Caixa, ColunasDoCaixa, "DBGrid_Consulta", consulta), 1);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // "Lançamentos"
    auto *lancamentos = new QWidget(PageControl);
    auto *ll = new QVBoxLayout(lancamentos);
    auto *g = new QGridLayout;
    // Creates an edit that is already bound to the cash dataset. The read-only ones show chart and
    // cost centre columns, which poeContaNoCaixa fills together with the matching id; typing there
    // would separate the text from the id.
    const auto edita = [&](const char *nome, const char *campo, bool somenteLeitura = false) {
        auto *e = new ui::DBEdit(lancamentos);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(ClientDataSet_Caixa, QLatin1String(campo));
        e->setReadOnly(somenteLeitura);
        return e;
    };
    DBLookupComboBox_TipoDeConta = new ui::DBLookupComboBox(lancamentos);
    DBLookupComboBox_TipoDeConta->setObjectName(QStringLiteral("DBLookupComboBox_TipoDeConta"));
    DBLookupComboBox_TipoDeConta->setListSource(ClientDataSet_TipoDeConta, QStringLiteral("TipoDeConta"), QStringLiteral("TipoDeConta"));
    DBLookupComboBox_TipoDeConta->setDataField(ClientDataSet_Caixa, QStringLiteral("TipoDeConta"));
    Label_Documento = new QLabel(QStringLiteral("Documento"), lancamentos);
    DBEdit_Documento = edita("DBEdit_Documento", "Documento");
    DBDateEdit_Data = new ui::DBDateEdit(lancamentos);
    DBDateEdit_Data->setObjectName(QStringLiteral("DBDateEdit_Data"));
    DBDateEdit_Data->setToolTip(QStringLiteral("Informe da data do lançamento"));
    DBDateEdit_Data->setDataField(ClientDataSet_Caixa, QStringLiteral("Data"));
    RadioButton_Credito = new QRadioButton(u8("Crédito"), lancamentos);
    RadioButton_Credito->setObjectName(QStringLiteral("RadioButton_Credito"));
    // Credit is the starting choice, which is why the debit edit is hidden below; Direcao shows
    // one of the two at a time in the same place.
    RadioButton_Credito->setChecked(true);
    RadioButton_Debito = new QRadioButton(u8("Débito"), lancamentos);
    RadioButton_Debito->setObjectName(QStringLiteral("RadioButton_Debito"));
    DBEdit_Credito = edita("DBEdit_Credito", "Credito");
    DBEdit_Debito = edita("DBEdit_Debito", "Debito");
    DBEdit_Debito->hide();
    DBEdit_ContaPC = edita("DBEdit_ContaPC", "ContaPC", true);
    DBEdit_DescricaoPC = edita("DBEdit_DescricaoPC", "DescricaoPC", true);
    Button_PlanoDeContas = new QPushButton(QStringLiteral("..."), lancamentos);
    Button_PlanoDeContas->setObjectName(QStringLiteral("Button_PlanoDeContas"));
    DBEdit_ContaCC = edita("DBEdit_ContaCC", "ContaCC", true);
    DBEdit_DescricaoCC = edita("DBEdit_DescricaoCC", "DescricaoCC", true);
    Button_CentroDeCusto = new QPushButton(QStringLiteral("..."), lancamentos);
    Button_CentroDeCusto->setObjectName(QStringLiteral("Button_CentroDeCusto"));
    for (QPushButton *b : {Button_PlanoDeContas, Button_CentroDeCusto})
        b->setFixedWidth(32);
    DBLookupComboBox_ContaBancaria = new ui::DBLookupComboBox(lancamentos);
    DBLookupComboBox_ContaBancaria->setObjectName(QStringLiteral("DBLookupComboBox_ContaBancaria"));
    // The list shows Exibicao, but the key CodigoDaConta is what goes into the entry's ContaCaixa.
    DBLookupComboBox_ContaBancaria->setListSource(ClientDataSet_ContaBancaria, QStringLiteral("CodigoDaConta"), QStringLiteral("Exibicao"));
    DBLookupComboBox_ContaBancaria->setDataField(ClientDataSet_Caixa, QStringLiteral("ContaCaixa"));
    DBEdit_Historico = edita("DBEdit_Historico", "ClienteFornecedorTransacao");
    DBEdit_Historico1 = edita("DBEdit_Historico1", "Historico1");
    DBEdit_Historico->setUpperCase(true);
    DBEdit_Historico1->setUpperCase(true);
    // Current grid row; the last widget of each row carries the r++, so a widget added at the end
    // of a row must take the increment over.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Tipo Conta Filial"), lancamentos), r, 0);
    g->addWidget(DBLookupComboBox_TipoDeConta, r, 1);
    g->addWidget(Label_Documento, r, 2);
    g->addWidget(DBEdit_Documento, r, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Documento"), lancamentos), r, 4);
    g->addWidget(DBDateEdit_Data, r++, 5);
    auto *direcao = new QHBoxLayout;
    direcao->addWidget(RadioButton_Credito);
    direcao->addWidget(RadioButton_Debito);
    direcao->addWidget(new QLabel(QStringLiteral("Valor"), lancamentos));
    direcao->addWidget(DBEdit_Credito);
    direcao->addWidget(DBEdit_Debito);
    direcao->addStretch(1);
    g->addLayout(direcao, r++, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Plano de Contas"), lancamentos), r, 0);
    g->addWidget(DBEdit_ContaPC, r, 1);
    g->addWidget(DBEdit_DescricaoPC, r, 2, 1, 3);
    g->addWidget(Button_PlanoDeContas, r++, 5);
    g->addWidget(new QLabel(QStringLiteral("Centro de Custo"), lancamentos), r, 0);
    g->addWidget(DBEdit_ContaCC, r, 1);
    g->addWidget(DBEdit_DescricaoCC, r, 2, 1, 3);
    g->addWidget(Button_CentroDeCusto, r++, 5);
    g->addWidget(new QLabel(u8("Conta Bancária"), lancamentos), r, 0);
    g->addWidget(DBLookupComboBox_ContaBancaria, r++, 1, 1, 5);
    g->addWidget(new QLabel(u8("Histórico"), lancamentos), r, 0);
    g->addWidget(DBEdit_Historico, r++, 1, 1, 5);
    g->addWidget(DBEdit_Historico1, r++, 1, 1, 5);
    ll->addLayout(g);
    // Second grid on the same dataset as the one in the search tab, so a row chosen there is also
    // the one shown in the entry controls here.
    ll->addWidget(contas::gradeDeConsulta(ClientDataSet_Caixa, ColunasDoCaixa, "DBGrid_Lancamentos", lancamentos), 1);
    PageControl->addTab(lancamentos, u8("Lançamentos"));

    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // clicked fires for the user's clicks but not for setChecked, so code that sets a radio button
    // must call Direcao itself, as Novo and segueALinha do.
    connect(RadioButton_Credito, &QRadioButton::clicked, this, [this] { Direcao(true); });
    connect(RadioButton_Debito, &QRadioButton::clicked, this, [this] { Direcao(false); });
    // activated is emitted for a choice made by the user, not when the index is changed by code,
    // so moving between rows does not run SaiDoTipo.
    connect(DBLookupComboBox_TipoDeConta, QOverload<int>::of(&QComboBox::activated), this, [this] { SaiDoTipo(); });
    connect(Button_PlanoDeContas, &QPushButton::clicked, this, [this] {
        // Must come before the radio button is read: on an empty dataset it calls Novo, which
        // flips the direction. With credit checked and no rows, the form turns to debit and the
        // chooser is given "SAIDAS", not "ENTRADAS".
        garanteEdicao();
        PoePlanoDeContas(contas::SelecionaPlanoDeContas(RadioButton_Credito->isChecked() ? QStringLiteral("ENTRADAS") : QStringLiteral("SAIDAS"),
                                                        m_financeiro));
    });
    connect(Button_CentroDeCusto, &QPushButton::clicked, this, [this] {
        garanteEdicao();
        PoeCentroDeCusto(contas::SelecionaCentroDeCusto(m_licenca));
    });
    connect(ClientDataSet_Caixa, &ClientDataSet::scrolled, this, [this] { segueALinha(); });
    connect(ClientDataSet_Caixa, &ClientDataSet::stateChanged, this, [this] { habilita(); });

    protegido([this] {
        // Each lookup list is reloaded only after its dataset is open. The accounts come first
        // because they also fill the search combo, as code, hyphen and description.
        ClientDataSet_ContaBancaria->open();
        for (int i = 0; i < ClientDataSet_ContaBancaria->recordCount(); ++i) {
            const auto valor = [&](const char *campo) {
                return ClientDataSet_ContaBancaria->valueAt(i, ClientDataSet_ContaBancaria->fieldByName(QLatin1String(campo))).toString().trimmed();
            };
            ComboBox_ContaBancaria->addItem(valor("CodigoDaConta") + QLatin1Char('-') + valor("Descricao"));
        }
        if (ComboBox_ContaBancaria->count() > 0)
            ComboBox_ContaBancaria->setCurrentIndex(0);
        DBLookupComboBox_ContaBancaria->reloadList();
        ClientDataSet_Caixa->open();
        formataValoresDoCaixa(ClientDataSet_Caixa);
        ClientDataSet_TipoDeConta->open();
        DBLookupComboBox_TipoDeConta->reloadList();
    });
    PageControl->setCurrentIndex(0);
    // Sets the enabled state once directly, so it does not depend on a signal having arrived
    // during the opening above.
    habilita();
}

// Entry dates, validation and the report's issue date come from here and so do not follow the
// workstation's clock. A reply that cannot be converted gives an invalid QDate.
QDate TForm_Caixa::dataDoServidor(remote::ConnectionBroker *b) { return b->appServer().call(QStringLiteral("DataDoServidor")).toDate(); }

void TForm_Caixa::Pesquisar()
{
    shell::MostraProcessa(QStringLiteral("Aguarde...Gerando o Relatório de Caixa!"));
    protegido([this] {
        // Closed first so that the open() below runs the new statement with the new parameters.
        ClientDataSet_Caixa->close();
        ClientDataSet_Caixa->setCommandText(QString::fromUtf8(sql::MovimentoDoCaixa) + QLatin1String(sql::MovimentoDoPeriodo));
        // the bounds as dates, both inclusive
        ClientDataSet_Caixa->setParam(QStringLiteral("Inicio"), QDateTime(DateTimePicker_Inicio->date(), QTime(0, 0)));
        ClientDataSet_Caixa->setParam(QStringLiteral("Fim"), QDateTime(DateTimePicker_Fim->date(), QTime(0, 0)));
        // The combo text is code, hyphen and description, so "001-BANCO" gives "001". This relies
        // on account codes being exactly three characters long.
        ClientDataSet_Caixa->setParam(QStringLiteral("ContaCaixa"), ComboBox_ContaBancaria->currentText().left(3));
        ClientDataSet_Caixa->open();
        formataValoresDoCaixa(ClientDataSet_Caixa);
    });
    // Placed after the protected block, not at its end, so that leaving the block early on an
    // error handled there does not keep the wait notice on screen.
    shell::FechaProcessa();
    // The active() test separates a search that found nothing from one that failed to open; only
    // the first gets this message.
    if (ClientDataSet_Caixa->active() && ClientDataSet_Caixa->isEmpty())
        ui::showMessage(u8("Não há Movimento de Caixa para o Período Informado"));
}

void TForm_Caixa::Novo()
{
    protegido([this] {
        PageControl->setCurrentIndex(1);
        // Fetched before append(), so a failed server call does not leave a half-filled new record
        // behind.
        const QDate hoje = dataDoServidor(m_licenca);
        ClientDataSet_Caixa->append();
        ClientDataSet *c = ClientDataSet_Caixa;
        c->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        // a placeholder: the server gives the serial from its counter
        c->fieldByName(QStringLiteral("Controle"))->setValue(QTime::currentTime().toString(QStringLiteral("HHmmss")));
        // The date field holds a date and time; midnight matches the way Pesquisar builds its
        // period bounds.
        c->fieldByName(QStringLiteral("Data"))->setValue(QDateTime(hoje, QTime(0, 0)));
        // "NAO" keeps the entry open to change and deletion, since habilita and Deletar lock rows
        // marked "SIM".
        c->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("NAO"));
        // the direction turns to the other one
        const bool credito = !RadioButton_Credito->isChecked();
        (credito ? RadioButton_Credito : RadioButton_Debito)->setChecked(true);
        // If the last direction was credit, the new entry starts as debit, and the other way
        // round. The dataset is now in insert state, so this call also clears the chart account
        // and the opposite amount.
        Direcao(credito);
        // Focus comes after append() because habilita enables this combo only in insert state, and
        // a disabled widget cannot take the focus.
        DBLookupComboBox_ContaBancaria->setFocus();
    });
}

// Always swaps the visible amount edit, but touches data only while a record is being edited. That
// guard matters because segueALinha calls this while the user merely browses, when no field may be
// written.
void TForm_Caixa::Direcao(bool credito)
{
    DBEdit_Credito->setVisible(credito);
    DBEdit_Debito->setVisible(!credito);
    if (!ClientDataSet_Caixa->isEditing())
        return;
    // the chart account and the other direction's amount depend on the direction
    for (const char *campo : {"Conta", "ContaPC", "DescricaoPC"})
        ClientDataSet_Caixa->fieldByName(QLatin1String(campo))->setValue(QVariant());
    // Keeps an entry from holding both amounts. If 50.00 was typed as credit and the user turns to
    // debit, Credito becomes null and the value has to be typed again in Debito.
    ClientDataSet_Caixa->fieldByName(credito ? QStringLiteral("Debito") : QStringLiteral("Credito"))->setValue(QVariant());
}

// Gives the numbering setting of the entry's account type, looked up in the list of types. A blank
// type gives an empty string, which SaiDoTipo treats as not automatic.
QString TForm_Caixa::autoNumeracao() const
{
    const QString tipo = campoDoCaixa(ClientDataSet_Caixa, "TipoDeConta");
    if (tipo.isEmpty())
        return {};
    return ClientDataSet_TipoDeConta->lookup(QStringLiteral("TipoDeConta"), tipo, QStringLiteral("AutoNumeracaoDoc")).toString().trimmed();
}

void TForm_Caixa::SaiDoTipo()
{
    // autoNumeracao reads the type from the dataset, not from the combo, so the new choice has to
    // be written there first.
    ui::commitDataControls(this);
    const bool automatico = autoNumeracao() == QLatin1String("SIM");
    DBEdit_Documento->setEnabled(!automatico);
    Label_Documento->setVisible(!automatico);
    DBEdit_Documento->setVisible(!automatico);
    // With automatic numbering a number typed earlier is dropped, as its edit is now hidden and
    // the user could no longer see or correct it.
    if (automatico && ClientDataSet_Caixa->isEditing())
        ClientDataSet_Caixa->fieldByName(QStringLiteral("Documento"))->setValue(QVariant());
}

// Makes the current record writable: nothing to do if it is already being edited, a new entry if
// there are no rows, otherwise an edit of the current row. Repeated calls are harmless, so the
// chooser buttons and the Poe methods can both make them.
void TForm_Caixa::garanteEdicao()
{
    if (ClientDataSet_Caixa->isEditing())
        return;
    if (ClientDataSet_Caixa->isEmpty())
        Novo();
    else
        ClientDataSet_Caixa->edit();
}

namespace {

// The chosen account or cost centre into the entry with its chart number and description.
void poeContaNoCaixa(ClientDataSet *caixa, remote::ConnectionBroker *financeiro, const QString &id, const char *sqlDaConta,
                     const char *campo, const char *campoConta, const char *campoDescricao)
{
    ClientDataSet ds;
    ds.setRemoteServer(financeiro);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QLatin1String(sqlDaConta));
    ds.setParam(QStringLiteral("P0"), id.trimmed());
    // The lookup runs before the entry is written, so if it throws, the id, number and description
    // all keep their old values.
    ds.open();
    caixa->fieldByName(QLatin1String(campo))->setValue(id.trimmed());
    caixa->fieldByName(QLatin1String(campoConta))->setValue(campoDoCaixa(&ds, "Conta"));
    caixa->fieldByName(QLatin1String(campoDescricao))->setValue(campoDoCaixa(&ds, "Descricao"));
}

} // namespace

// A blank id means no choice and leaves the entry as it is. Otherwise the id goes to Conta, which
// Confirmar validates, and the number and description go to the two read-only edits.
void TForm_Caixa::PoePlanoDeContas(const QString &id)
{
    if (id.trimmed().isEmpty())
        return;
    protegido([&] {
        garanteEdicao();
        poeContaNoCaixa(ClientDataSet_Caixa, m_financeiro, id, sql::ContaDoPlano, "Conta", "ContaPC", "DescricaoPC");
    });
}

// Works like PoePlanoDeContas for the cost centre. The brokers differ on purpose of use here: the
// chooser gets m_licenca, while the number and description are read through m_financeiro.
void TForm_Caixa::PoeCentroDeCusto(const QString &id)
{
    if (id.trimmed().isEmpty())
        return;
    protegido([&] {
        garanteEdicao();
        poeContaNoCaixa(ClientDataSet_Caixa, m_financeiro, id, sql::ContaDoCentro, "CentroDeCusto", "ContaCC", "DescricaoCC");
    });
}

// Validates the entry and sends it. Returns true only if the post went through, applyUpdates
// returned 0 and no change is still pending; not being in edit, a failed check or an error all
// give false.
bool TForm_Caixa::Confirmar()
{
    // Text still in a control must reach the fields before they are read below; otherwise the
    // check would see the old values.
    ui::commitDataControls(this);
    ClientDataSet *c = ClientDataSet_Caixa;
    if (!c->isEditing())
        return false;
    bool feito = false;
    protegido([&] {
        LancamentoDoCaixa l;
        l.data = c->fieldByName(QStringLiteral("Data"))->asDate();
        l.sistema = campoDoCaixa(c, "Sistema");
        // The combo decides whether an account counts as given: if it shows no text, the account
        // is passed as empty even when the field holds a code.
        l.contaBancaria = DBLookupComboBox_ContaBancaria->currentText().trimmed().isEmpty() ? QString() : campoDoCaixa(c, "ContaCaixa");
        l.tipoDeConta = campoDoCaixa(c, "TipoDeConta");
        l.autoNumeracaoDoc = autoNumeracao();
        // Read from the edit itself, unlike most of the other values, which come from the dataset.
        l.documento = DBEdit_Documento->text().trimmed();
        l.conta = campoDoCaixa(c, "Conta");
        l.centroDeCusto = campoDoCaixa(c, "CentroDeCusto");
        l.historico = campoDoCaixa(c, "ClienteFornecedorTransacao");
        l.credito = RadioButton_Credito->isChecked();
        l.valorCredito = c->fieldByName(QStringLiteral("Credito"))->asFloat();
        l.valorDebito = c->fieldByName(QStringLiteral("Debito"))->asFloat();
        // The server's date is fetched anew for each attempt and handed to the check as the
        // reference day.
        const std::optional<FalhaDoCaixa> falha = verificaLancamento(l, dataDoServidor(m_licenca));
        if (falha) {
            ui::showMessage(falha->mensagem);
            // Some failures drop the whole entry. This runs before the focus step, so a chooser
            // opened below works on the state after the cancel.
            if (falha->cancela)
                c->cancel();
            if (!falha->foco)
                return;
            switch (*falha->foco) {
            case FocoDoCaixa::ContaBancaria: DBLookupComboBox_ContaBancaria->setFocus(); break;
            case FocoDoCaixa::Tipo: DBLookupComboBox_TipoDeConta->setFocus(); break;
            case FocoDoCaixa::Documento:
                // SaiDoTipo may have disabled this edit, and setFocus has no effect on a disabled
                // widget.
                DBEdit_Documento->setEnabled(true);
                DBEdit_Documento->setFocus();
                break;
            // Opens the chooser at once through the button's own handler, which also makes the
            // record editable and stores the choice. Confirmar still returns false, so the user
            // has to confirm again.
            case FocoDoCaixa::PlanoDeContas: Button_PlanoDeContas->click(); break;
            case FocoDoCaixa::CentroDeCusto: Button_CentroDeCusto->click(); break;
            // Uses the direction captured in l, so the focus goes to the amount edit that is
            // visible for it.
            case FocoDoCaixa::Valor: (l.credito ? DBEdit_Credito : DBEdit_Debito)->setFocus(); break;
            case FocoDoCaixa::Historico: DBEdit_Historico->setFocus(); break;
            }
            return;
        }
        c->post();
        // post() only ends the local edit; applyUpdates sends it. Both tests are needed for
        // success: no errors returned and nothing left in the change log.
        feito = c->applyUpdates(0) == 0 && c->changeCount() == 0;
    });
    return feito;
}

void TForm_Caixa::Deletar()
{
    ClientDataSet *c = ClientDataSet_Caixa;
    // Repeats at the point of action the rule that habilita shows by disabling the Delete button.
    // Such calls end silently, before the question is asked.
    if (!c->active() || c->isEmpty() || campoDoCaixa(c, "Sistema") == QLatin1String("SIM"))
        return;
    if (!ui::askYesNo(u8("Deseja Excluir este Lançamento?")))
        return;
    protegido([c] {
        c->remove();
        c->applyUpdates(0);
    });
}

void TForm_Caixa::Imprimir()
{
    ClientDataSet *c = ClientDataSet_Caixa;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(u8("Não há Registros para Impressão!"));
        return;
    }
    protegido([&] {
        SaldoAnteriorDoCaixa anterior;
        {
            // The opening balance is asked for the day before the start date: a period from
            // 01/03/2024 queries 29/02/2024. The account comes from the current row, not from the
            // search combo. If nothing is found, anterior keeps its initial values.
            ClientDataSet ds;
            ds.setRemoteServer(m_financeiro);
            ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
            ds.setCommandText(QLatin1String(sql::SaldoDoDiaAnterior));
            ds.setParam(QStringLiteral("ContaCaixa"), campoDoCaixa(c, "ContaCaixa"));
            ds.setParam(QStringLiteral("Data"), QDateTime(DateTimePicker_Inicio->date().addDays(-1), QTime(0, 0)));
            ds.setParam(QStringLiteral("OrdemDeLancamento"), QStringLiteral("9999999999"));
            ds.open();
            if (!ds.isEmpty()) {
                anterior.historico = campoDoCaixa(&ds, "ClienteFornecedorTransacao");
                anterior.saldo = ds.fieldByName(QStringLiteral("SaldoDiario"))->asFloat();
            }
        }
        const shell::TConfig &k = shell::Config();
        CabecalhoDoCaixa cab;
        cab.razaoSocial = k.RazaoSocial;
        QStringList endereco;
        // Blank parts are left out so that no double spaces appear: "RUA", "" and "12" give "RUA
        // 12".
        for (const QString &s : {k.TipoDeEndereco, k.Endereco, k.Numero})
            if (!s.trimmed().isEmpty())
                endereco << s.trimmed();
        cab.endereco = endereco.join(QLatin1Char(' '));
        cab.cidade = k.Cidade.trimmed() + QLatin1Char(' ') + k.Uf.trimmed();
        cab.emissao = dataDoServidor(m_acesso);
        cab.inicio = DateTimePicker_Inicio->date();
        cab.fim = DateTimePicker_Fim->date();
        QList<LinhaDoCaixa> linhas;
        shell::MostraProcessa(QStringLiteral("Aguarde...Gerando o Relatório de Caixa!"));
        // Rows are read by index and copied into plain structures, so the print routine needs no
        // access to the dataset.
        for (int i = 0; i < c->recordCount(); ++i) {
            const auto v = [&](const char *campo) { return c->valueAt(i, c->fieldByName(QLatin1String(campo))); };
            LinhaDoCaixa l{v("TipoDeConta").toString().trimmed(), v("Documento").toString().trimmed(),
                           v("ClienteFornecedorTransacao").toString().trimmed(), v("Data").toDateTime().date(), v("Debito").toDouble(),
                           v("Credito").toDouble(), std::nullopt};
            // A null balance stays nullopt and is thus kept apart from a real balance of 0.00.
            if (!v("SaldoDiario").isNull())
                l.saldoDiario = v("SaldoDiario").toDouble();
            linhas << l;
        }
        shell::FechaProcessa();
        // The job is opened only after every row has been gathered, so an error while reading does
        // not leave a started print job.
        print::TextJob job(configuracaoDoCaixa());
        job.open();
        imprimeCaixa(job, cab, anterior, linhas);
        job.close();
    });
}

// Sets the direction from the row's amounts. Debito is tested first: 0 and 150.00 select credit,
// while a row with both above zero selects debit. If neither is above zero, the previous direction
// stays.
void TForm_Caixa::segueALinha()
{
    ClientDataSet *c = ClientDataSet_Caixa;
    // During an insert the direction belongs to Novo and to the user; the amounts are still blank
    // and say nothing about it.
    if (!c->active() || c->isEmpty() || c->state() == data::DataSetState::Insert) {
        habilita();
        return;
    }
    if (c->fieldByName(QStringLiteral("Debito"))->asFloat() > 0) {
        RadioButton_Debito->setChecked(true);
        Direcao(false);
    } else if (c->fieldByName(QStringLiteral("Credito"))->asFloat() > 0) {
        RadioButton_Credito->setChecked(true);
        Direcao(true);
    }
    habilita();
}

void TForm_Caixa::habilita()
{
    ClientDataSet *c = ClientDataSet_Caixa;
    const bool inserindo = c->state() == data::DataSetState::Insert;
    // only a new entry takes its date, direction, amount and account
    for (QWidget *w : std::initializer_list<QWidget *>{DBDateEdit_Data, RadioButton_Credito, RadioButton_Debito, DBEdit_Credito, DBEdit_Debito,
                                                       DBLookupComboBox_ContaBancaria})
        w->setEnabled(inserindo);
    // The order of the tests matters: the field is read only when the dataset is open and has a
    // row. A new entry never counts as locked.
    const bool sistema = !inserindo && c->active() && !c->isEmpty() && campoDoCaixa(c, "Sistema") == QLatin1String("SIM");
    for (QWidget *w : std::initializer_list<QWidget *>{Button_PlanoDeContas, Button_CentroDeCusto, DBLookupComboBox_TipoDeConta, DBEdit_Documento,
                                                       DBEdit_Historico, DBEdit_Historico1})
        w->setEnabled(!sistema);
    // Only narrows what the navigator has decided: a button it has disabled stays disabled, and
    // this line can never enable it.
    if (QToolButton *b = DBNavigator->button(ui::DataNavigator::Delete))
        b->setEnabled(b->isEnabled() && !sistema);
}

// Keys are offered to the navigator first, then to the form's own shortcuts; the base class gets
// the event only if neither took it.
void TForm_Caixa::keyPressEvent(QKeyEvent *e)
{
    if (!contas::comum::teclaDoNavegador(e, DBNavigator, ClientDataSet_Caixa) && !teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
