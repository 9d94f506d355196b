/*
 * Lets the user choose a bank account, one occurrence or all of them, and a period or an invoice
 * range, then previews the report for that choice. Moving through the accounts loads the
 * occurrences of the account's bank. Imprimir gathers the controls into one criteria object, has
 * it turned into SQL and parameters, and passes the rows found to the report. The remembered bank
 * code spares a new query while the bank stays the same.
 */
#include "collection/screens/DespesasBancaria.h"

#include "collection/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

// The literals hold accented letters in UTF-8; fromUtf8 keeps them intact where a Latin-1
// conversion would break them.
QString textoDaDespesa(const char *s) { return QString::fromUtf8(s); }

template <class W>
W *nomeDaDespesa(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Gives an empty string when the set is closed, has no row or lacks the field, so callers can read
// the current row without checking first.
QString campoDaDespesa(const data::ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

} // namespace

TForm_DespesasBancaria::TForm_DespesasBancaria(remote::ConnectionBroker *faturamento, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_DespesasBancaria"), textoDaDespesa("Relatório de Remessa, Retorno e Despesas Bancária"),
                             parent, {QStringLiteral("Ajuda"), QStringLiteral("Configurar"), QStringLiteral("Preview")}),
      m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Bancos = registers::novoDataSet(this, "ClientDataSet_Bancos", m_faturamento, geral,
                                                  QString::fromLatin1(consultas::BancosDasDespesas));
    ClientDataSet_OcorrenciaRemessaRetorno = registers::novoDataSet(this, "ClientDataSet_OcorrenciaRemessaRetorno", m_faturamento, geral,
                                                                    QString::fromLatin1(consultas::OcorrenciasDasDespesas));
    // Created without SQL, because the statement depends on the criteria; Imprimir supplies it
    // each time.
    ClientDataSet_RelatorioSintetico = registers::novoDataSet(this, "ClientDataSet_RelatorioSintetico", m_faturamento, geral);

    DBGrid1 = registers::novaGrade(this, "DBGrid1", ClientDataSet_Bancos,
                                   {{QStringLiteral("Codigo"), QStringLiteral("Codigo"), 60, {}},
                                    {QStringLiteral("Digito"), QStringLiteral("Digito"), 50, {}},
                                    {QStringLiteral("Nome"), QStringLiteral("Nome do Banco"), 260, {}},
                                    {QStringLiteral("Descricao"), textoDaDespesa("Descrição da Conta"), 0, {}}},
                                   registers::LinhaAtual::PelaSelecao);
    DBGrid_Ocorrencias = registers::novaGrade(this, "DBGrid_Ocorrencias", ClientDataSet_OcorrenciaRemessaRetorno,
                                              {{QStringLiteral("Descricao"), textoDaDespesa("Descrição da Ocorrência"), 0, {}}},
                                              registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Ocorrencias);
    Label_Pesquisa = nomeDaDespesa(new QLabel(textoDaDespesa("Pesquisar Ocorrência"), this), "Label_Pesquisa");
    Edit_Pesquisa = nomeDaDespesa(new QLineEdit(this), "Edit_Pesquisa");

    CheckBox_Todas = nomeDaDespesa(new QCheckBox(textoDaDespesa("Todas Ocorrências"), this), "CheckBox_Todas");
    CheckBox_Despesas = nomeDaDespesa(new QCheckBox(QStringLiteral("Somente Despesas"), this), "CheckBox_Despesas");
    ComboBox_Tipo = nomeDaDespesa(new QComboBox(this), "ComboBox_Tipo");
    ComboBox_Tipo->addItems({textoDaDespesa("Período"), QStringLiteral("Fatura")});
    // The period and the invoice panels stand side by side in the same row, and mudaTipo shows one
    // of them at a time.
    Panel_Periodo = nomeDaDespesa(new QWidget(this), "Panel_Periodo");
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    auto *periodo = new QHBoxLayout(Panel_Periodo);
    periodo->setContentsMargins(0, 0, 0, 0);
    periodo->addWidget(new QLabel(textoDaDespesa("Período de"), Panel_Periodo));
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(new QLabel(textoDaDespesa("Até"), Panel_Periodo));
    periodo->addWidget(DateTimePicker_Fim);
    Panel_Fatura = nomeDaDespesa(new QWidget(this), "Panel_Fatura");
    Edit_FaturaInicio = nomeDaDespesa(new QLineEdit(Panel_Fatura), "Edit_FaturaInicio");
    Edit_FaturaFim = nomeDaDespesa(new QLineEdit(Panel_Fatura), "Edit_FaturaFim");
    auto *fatura = new QHBoxLayout(Panel_Fatura);
    fatura->setContentsMargins(0, 0, 0, 0);
    fatura->addWidget(new QLabel(QStringLiteral("Fatura"), Panel_Fatura));
    fatura->addWidget(Edit_FaturaInicio);
    fatura->addWidget(new QLabel(textoDaDespesa("Até"), Panel_Fatura));
    fatura->addWidget(Edit_FaturaFim);

    // accounts on top, the chosen account's occurrences below, the selection last
    auto *superior = new QVBoxLayout;
    superior->addWidget(DBGrid1, 3);
    auto *busca = new QHBoxLayout;
    busca->addWidget(Label_Pesquisa);
    busca->addWidget(Edit_Pesquisa, 1);
    superior->addLayout(busca);
    superior->addWidget(DBGrid_Ocorrencias, 2);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox_Todas);
    opcoes->addWidget(CheckBox_Despesas);
    opcoes->addSpacing(12);
    opcoes->addWidget(new QLabel(QStringLiteral("Tipo de Pesquisa"), this));
    opcoes->addWidget(ComboBox_Tipo);
    opcoes->addStretch(1);
    opcoes->addWidget(Panel_Periodo);
    opcoes->addWidget(Panel_Fatura);
    superior->addLayout(opcoes);
    criterios()->addRow(superior);
    resize(900, 560);

    BitBtn_Fechar->setToolTip(QStringLiteral("Fechar"));
    BitBtn_Imprimir->setToolTip(textoDaDespesa("Imprimir Relatório"));
    for (const auto &[botao, dica] : {std::pair{"BitBtn_Ajuda", "Ajuda"}, std::pair{"BitBtn_Configurar", "Configurar Impressora"},
                                      std::pair{"BitBtn_Preview", "Visualizar Modelo de Relatório"}})
        if (auto *b = findChild<QPushButton *>(QLatin1String(botao)))
            b->setToolTip(textoDaDespesa(dica));

    // The list follows both a move to another row and a change of the data itself. The two signals
    // may come for the same row; abreOcorrencias leaves early when the bank has not changed.
    connect(ClientDataSet_Bancos, &data::ClientDataSet::scrolled, this, &TForm_DespesasBancaria::abreOcorrencias);
    connect(ClientDataSet_Bancos, &data::ClientDataSet::dataSetChanged, this, &TForm_DespesasBancaria::abreOcorrencias);
    // clicked comes from the user and not from setChecked, so code that changes the box has to
    // call mostraOcorrencias itself.
    connect(CheckBox_Todas, &QCheckBox::clicked, this, &TForm_DespesasBancaria::mostraOcorrencias);
    connect(CheckBox_Despesas, &QCheckBox::clicked, this, &TForm_DespesasBancaria::mostraOcorrencias);
    connect(ComboBox_Tipo, &QComboBox::currentIndexChanged, this, &TForm_DespesasBancaria::mudaTipo);
    // textEdited is not sent by setText, so putting the text in capitals does not call this
    // handler again.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText moves the cursor to the end; without the saved position, typing in the middle of
        // a word would jump after each letter.
        const int cursor = Edit_Pesquisa->cursorPosition();
        Edit_Pesquisa->setText(t.toUpper());
        Edit_Pesquisa->setCursorPosition(cursor);
    });
    // textChanged is also sent by setText, so the search follows the text in capitals, the same
    // form the descriptions have in the local copy.
    connect(Edit_Pesquisa, &QLineEdit::textChanged, this, &TForm_DespesasBancaria::pesquisa);
    // "Imprimir" completes both numbers itself
    ui::onFieldExit(Edit_FaturaInicio, [this] {
        // The focus moves on only when the number was accepted; otherwise saiDaFatura has already
        // sent it back to this edit.
        if (saiDaFatura(Edit_FaturaInicio))
            Edit_FaturaFim->setFocus();
    }, {BitBtn_Imprimir});
    ui::onFieldExit(Edit_FaturaFim, [this] { saiDaFatura(Edit_FaturaFim); }, {BitBtn_Imprimir});

    // The first item is already current once the list is filled, so this sends no signal, and the
    // panels are set by the direct call to mudaTipo.
    ComboBox_Tipo->setCurrentIndex(0);
    mudaTipo();
    mostraOcorrencias();
    // Comes last, when the signals are connected, so that opening the accounts can load the
    // occurrences of the first one.
    abre(ClientDataSet_Bancos, QStringLiteral("Aguarde! Pesquisando Bancos"));
}

void TForm_DespesasBancaria::abreOcorrencias()
{
    if (!ClientDataSet_Bancos->active())
        return;
    const QString banco = campoDaDespesa(ClientDataSet_Bancos, "Codigo");
    // Several accounts may belong to one bank. Moving between them keeps the list, its order and
    // the chosen occurrence.
    if (banco == m_bancoDasOcorrencias && ClientDataSet_OcorrenciaRemessaRetorno->active())
        return;
    // Stored before the query. If the query fails, the set has been closed, so the test above does
    // not stop a later signal for the same bank from trying again.
    m_bancoDasOcorrencias = banco;
    data::ClientDataSet *ds = ClientDataSet_OcorrenciaRemessaRetorno;
    try {
        ds->close();
        // The statement takes the bank twice, as P0 and as P1.
        ds->setParam(QStringLiteral("P0"), banco);
        ds->setParam(QStringLiteral("P1"), banco);
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // the descriptions in capitals in the local copy only
    data::DataPacket linhas = ds->data();
    // The column is looked up by name in the packet; a negative index means it is absent, and the
    // rows then stay as they came.
    const int descricao = linhas.indexOf(QStringLiteral("Descricao"));
    if (descricao >= 0)
        for (data::Row &r : linhas.rows)
            if (!r.value(descricao).isNull())
                r[descricao] = shell::MaiusculasAZ(r.value(descricao).toString());
    // Replaces the rows of the open set with the changed ones, then sorts them and goes to the
    // first, so an occurrence is already chosen before the user touches the grid.
    ds->setData(std::move(linhas));
    ds->setIndexFieldNames(QStringLiteral("Descricao"));
    ds->first();
}

void TForm_DespesasBancaria::mostraOcorrencias()
{
    // With all occurrences wanted there is nothing to choose, so the grid and its search disappear
    // together.
    const bool uma = !CheckBox_Todas->isChecked();
    DBGrid_Ocorrencias->setVisible(uma);
    Label_Pesquisa->setVisible(uma);
    Edit_Pesquisa->setVisible(uma);
}

void TForm_DespesasBancaria::mudaTipo()
{
    // Index 0 is the period and index 1 the invoice range, in the order the items were added;
    // criteriosDaTela and Imprimir rely on the same order.
    const bool periodo = ComboBox_Tipo->currentIndex() == 0;
    Panel_Periodo->setVisible(periodo);
    Panel_Fatura->setVisible(!periodo);
}

void TForm_DespesasBancaria::pesquisa(const QString &texto)
{
    data::ClientDataSet *ds = ClientDataSet_OcorrenciaRemessaRetorno;
    // Moving the cursor while a row is being edited would disturb the edit, so the search waits.
    if (!ds->active() || ds->isEditing())
        return;
    // A click on a column title can change the order, so the search restores the one by
    // description.
    if (ds->indexFieldNames() != QLatin1String("Descricao"))
        ds->setIndexFieldNames(QStringLiteral("Descricao"));
    // PartialKey accepts the beginning of a description: "PRO" goes to a row that starts with PRO.
    ds->locate(QStringLiteral("Descricao"), texto, data::LocateOption::PartialKey);
}

// Fills the invoice number with zeros to eight digits, "501" becoming "00000501". Text that is not
// a number brings a message, gets the focus back and gives false, which Imprimir uses to stop.
bool TForm_DespesasBancaria::saiDaFatura(QLineEdit *edit)
{
    try {
        edit->setText(shell::IncrementaComZeros(edit->text(), 0, 8));
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(textoDaDespesa("Digite apenas Números para este Campo..."));
        edit->setFocus();
        return false;
    }
}

// Takes a snapshot of the controls. Dates and invoice numbers are both copied whatever the type of
// search; the pesquisa field tells which pair counts.
CriteriosDasDespesas TForm_DespesasBancaria::criteriosDaTela() const
{
    CriteriosDasDespesas c;
    c.empresa = shell::Config().Empresa;
    c.banco = campoDaDespesa(ClientDataSet_Bancos, "Codigo");
    c.todas = CheckBox_Todas->isChecked();
    c.somenteDespesas = CheckBox_Despesas->isChecked();
    c.pesquisa = ComboBox_Tipo->currentIndex() == 0 ? PesquisaDasDespesas::Periodo : PesquisaDasDespesas::Fatura;
    c.inicio = DateTimePicker_Inicio->date();
    c.fim = DateTimePicker_Fim->date();
    c.faturaInicial = Edit_FaturaInicio->text();
    c.faturaFinal = Edit_FaturaFim->text();
    // The occurrence stays empty when all are wanted, although the hidden grid still has a current
    // row.
    if (!c.todas)
        c.ocorrencia = campoDaDespesa(ClientDataSet_OcorrenciaRemessaRetorno, "Codigo");
    return c;
}

void TForm_DespesasBancaria::Imprimir()
{
    // The exit handlers leave out the print button, so the numbers are completed here before they
    // are read. The second edit is not checked when the first one fails, which keeps it to one
    // message.
    if (ComboBox_Tipo->currentIndex() == 1 && (!saiDaFatura(Edit_FaturaInicio) || !saiDaFatura(Edit_FaturaFim)))
        return;
    const CriteriosDasDespesas c = criteriosDaTela();
    const SelecaoDasDespesas s = selecaoDasDespesas(c);
    if (!abre(ClientDataSet_RelatorioSintetico, s.sql, s.params, textoDaDespesa("Aguarde! Pesquisando Ocorrências")))
        return;
    // An empty result ends with a notice instead of a preview without rows.
    if (ClientDataSet_RelatorioSintetico->isEmpty()) {
        semResultado(textoDaDespesa("Não há Registros para os Dados Informado..."));
        return;
    }
    // The account data for the report head come from the current row of the grid. The last two
    // values, the occurrence and its description, start empty and are filled below when a single
    // occurrence was chosen.
    ContaDasDespesas conta{campoDaDespesa(ClientDataSet_Bancos, "Codigo"), campoDaDespesa(ClientDataSet_Bancos, "Digito"),
                           campoDaDespesa(ClientDataSet_Bancos, "Nome"), campoDaDespesa(ClientDataSet_Bancos, "Descricao"), {}, {}};
    if (!c.todas) {
        conta.ocorrencia = c.ocorrencia;
        conta.descricaoDaOcorrencia = campoDaDespesa(ClientDataSet_OcorrenciaRemessaRetorno, "Descricao");
    }
    // the head prints the workstation's clock, as the report always did
    print::previewPages(relatorioDasDespesas(ClientDataSet_RelatorioSintetico->data(), c, conta, QDateTime::currentDateTime()));
}

void registraTelaDeDespesasBancaria()
{
    // The screen is created without a broker here, so the constructor receives a null one and
    // leaves the choice to brokerDaTela under the name "Faturamento".
    ui::registerScreen(QStringLiteral("TForm_DespesasBancaria"), [] { return new TForm_DespesasBancaria; });
}

} // namespace cv::collection::screens
