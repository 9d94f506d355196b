// The footer of "Dados Fatura" on the maintenance screen: the twelve operations on the loaded
// invoice and its current instalment. Each checks what the screen can, asks, calls its method of
// the finance server (which checks everything again), and then mirrors the stored change in
// memory (merged, so nothing of it is ever sent back) or searches again. A refusal of the
// server is shown as its message and nothing is mirrored.
#include "billing/Consultas.h"
#include "platform/ui/DateEdit.h"
#include "billing/manutencao/ConsultasDaManutencao.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Autoriza.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace cv::billing {

using data::ClientDataSet;

namespace {

// Captions hold accents as UTF-8 bytes and must be decoded here. QLatin1String, used for field and
// object names, would turn each accented letter into two wrong characters.
QString u8o(const char *s) { return QString::fromUtf8(s); }

// The operations in the list's order, with the panel each shows.
enum Operacao { OpCancelar, OpDesconto, OpEstornar, OpInstrucao, OpPortador, OpVencimento, OpRefaturar, OpReativar, OpTaxa,
                OpAdicionar, OpMulta, OpReverter };
// Captions, enum values and the panels made in montaOperacoes must keep one order, because the
// combo index is used directly as the panel index. OpEstornar is 2, so it needs the third caption
// and the third panel. A new operation has to be inserted at the same place in all three.
const char *const TiposDeManutencao[] = {"Cancelar", "Desconto", "Estornar Lançamento", "Instrução", "Mudança de Portador",
                                         "Alterar Vencimento", "Refaturar Conhecimento", "Reativar Fatura", "Taxa de Juros ao Dia",
                                         "Adicionar Conhecimento", "Multa por Atraso", "Reverter Sacado"};

// Whole days since 30/12/1899, the day zero of Delphi and OLE dates: 01/01/1900 gives 2 and
// 01/01/2000 gives 36526. There is no time part.
double diaDoServidor(QDate d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// Reads a column by name as trimmed text. A column the packet does not have gives an empty string,
// the same as a null value, so callers cannot tell the two apart. The packet is passed along
// because the index of a name comes from it and not from the row.
QString de(const data::Row &r, const data::DataPacket &p, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : r.value(i).toString().trimmed();
}

// A number box that accepts nothing below zero and uses the Brazilian decimal comma. Decimals are
// set before the range because QDoubleSpinBox rounds the maximum to the decimals in force at that
// moment.
QDoubleSpinBox *numero(QWidget *pai, const char *nome, int casas, double maximo)
{
    auto *e = new QDoubleSpinBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    e->setDecimals(casas);
    e->setRange(0, maximo);
    e->setGroupSeparatorShown(false);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

QComboBox *lista(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(320);
    return c;
}

// A number field padded with zeros on leaving it; letters are refused there.
bool completaNumero(QLineEdit *e, int largura)
{
    const QString s = e->text().trimmed();
    bool ok = false;
    // The conversion only tests that the text is a number; its result is thrown away and the text
    // itself is padded below. An empty field is let through.
    s.toLongLong(&ok);
    if (!s.isEmpty() && !ok) {
        ui::showMessage(u8o("Utilize apenas números para este Campo!"));
        e->setFocus();
        return false;
    }
    // A step of 0 pads without counting up: "123" at width 8 becomes "00000123".
    e->setText(shell::IncrementaComZeros(s, 0, largura));
    return true;
}

} // namespace

// Builds one panel per operation with two local helpers: painel adds a page to the stack and botao
// ties a button to the method it runs. Called once, from the constructor. The blocks must stay in
// the order of the Operacao enum, since a page's index is simply the order in which it was added.
void TForm_ManutencoaDeFatura::montaOperacoes()
{
    // Relies on the base screen having given Panel_Rodape a QHBoxLayout; the cast is not checked,
    // so another kind of layout there would be undefined behaviour.
    auto *h = static_cast<QHBoxLayout *>(Panel_Rodape->layout());
    h->addWidget(new QLabel(u8o("Tipo de Manutenção"), Panel_Rodape));
    ComboBox_Manutencao = lista(Panel_Rodape, "ComboBox_Manutencao");
    ComboBox_Manutencao->setMinimumWidth(180);
    for (const char *t : TiposDeManutencao)
        ComboBox_Manutencao->addItem(u8o(t));
    h->addWidget(ComboBox_Manutencao);
    Paineis = new QStackedWidget(Panel_Rodape);
    Paineis->setObjectName(QStringLiteral("Paineis"));
    h->addWidget(Paineis, 1);
    const auto painel = [this](const char *nome) {
        auto *w = new QWidget(Paineis);
        w->setObjectName(QLatin1String(nome));
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        Paineis->addWidget(w);
        return std::pair{w, l};
    };
    // Takes a pointer to a member that returns bool. The click ignores that result; it only
    // matters to code that calls the operation directly. Each method shows its own messages, so
    // nothing is lost here.
    const auto botao = [this](QWidget *w, QHBoxLayout *l, const char *nome, const char *texto, bool (TForm_ManutencoaDeFatura::*acao)()) {
        QPushButton *b = registers::novoBotao(w, nome, u8o(texto));
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        return b;
    };
    {
        auto [w, l] = painel("Panel_Cancelar");
        Button_Cancelar = botao(w, l, "Button_Cancelar", "Cancelar", &TForm_ManutencoaDeFatura::Cancelar);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Desconto");
        l->addWidget(new QLabel(u8o("Valor do Desconto"), w));
        // The box cannot hold more than two decimals, so the discount reaches Desconto already in
        // whole cents.
        CurrencyEdit_Desconto = numero(w, "CurrencyEdit_Desconto", 2, 999999999.99);
        l->addWidget(CurrencyEdit_Desconto);
        Button_Lancar = botao(w, l, "Button_Lancar", "Lançar", &TForm_ManutencoaDeFatura::Desconto);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Estornar");
        l->addWidget(new QLabel(u8o("Lançamento"), w));
        ComboBox_Lancamento = lista(w, "ComboBox_Lancamento");
        l->addWidget(ComboBox_Lancamento);
        Button_Estornar = botao(w, l, "Button_Estornar", "Estornar", &TForm_ManutencoaDeFatura::Estornar);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Instrucao");
        l->addWidget(new QLabel(u8o("Instrução"), w));
        ComboBox_Instrucao = lista(w, "ComboBox_Instrucao");
        l->addWidget(ComboBox_Instrucao);
        Button_Instrucao = botao(w, l, "Button_Instrucao", "Instrução", &TForm_ManutencoaDeFatura::Instrucao);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Portador");
        l->addWidget(new QLabel(u8o("Novo Portador"), w));
        ComboBox_NovoPortador = lista(w, "ComboBox_NovoPortador");
        l->addWidget(ComboBox_NovoPortador);
        Button_AlterarPortador = botao(w, l, "Button_AlterarPortador", "Alterar", &TForm_ManutencoaDeFatura::MudarPortador);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Vencimento");
        l->addWidget(new QLabel(u8o("Alterar Vencimento Para"), w));
        DateTimePicker_Vencimento = new cv::ui::DateEdit(w);
        DateTimePicker_Vencimento->setObjectName(QStringLiteral("DateTimePicker_Vencimento"));
        DateTimePicker_Vencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        DateTimePicker_Vencimento->setCalendarPopup(true);
        // Starts on the date of the server, not on the clock of the workstation.
        DateTimePicker_Vencimento->setDate(registers::DataDoServidor(m_licenca));
        l->addWidget(DateTimePicker_Vencimento);
        Button_AlterarVencimento = botao(w, l, "Button_AlterarVencimento", "Alterar", &TForm_ManutencoaDeFatura::AlterarVencimento);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Refaturar");
        l->addWidget(new QLabel(u8o("Filial/Controle/Cnh"), w));
        ComboBox_Conhecimento = lista(w, "ComboBox_Conhecimento");
        l->addWidget(ComboBox_Conhecimento);
        Button_Refaturar = botao(w, l, "Button_Refaturar", "Refaturar", &TForm_ManutencoaDeFatura::Refaturar);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Reativar");
        Button_Reativar = botao(w, l, "Button_Reativar", "Reativar", &TForm_ManutencoaDeFatura::Reativar);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Taxa");
        l->addWidget(new QLabel(u8o("(%) Taxa Juros Diária"), w));
        // Three decimals, because daily rates are small: 0,033 could not be typed in a box with
        // two.
        Edit_TaxaDeJuros = numero(w, "Edit_TaxaDeJuros", 3, 100);
        l->addWidget(Edit_TaxaDeJuros);
        Button_AlterarTaxa = botao(w, l, "Button_AlterarTaxa", "Alterar", &TForm_ManutencoaDeFatura::AlterarTaxaDeJuros);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Adicionar");
        l->addWidget(new QLabel(u8o("Filial/Série/Conhecimento"), w));
        // Starts with the branch of the current configuration, so usually only the number has to
        // be typed. The two-character limit matches the padding width given to completaNumero
        // below.
        Edit_FilialAdicionar = new QLineEdit(shell::Config().Filial, w);
        Edit_FilialAdicionar->setObjectName(QStringLiteral("Edit_FilialAdicionar"));
        Edit_FilialAdicionar->setMaxLength(2);
        Edit_SerieAdicionar = new QLineEdit(QStringLiteral("UNI"), w);
        Edit_SerieAdicionar->setObjectName(QStringLiteral("Edit_SerieAdicionar"));
        Edit_ConhecimentoAdicionar = new QLineEdit(w);
        Edit_ConhecimentoAdicionar->setObjectName(QStringLiteral("Edit_ConhecimentoAdicionar"));
        Edit_ConhecimentoAdicionar->setMaxLength(8);
        for (QLineEdit *e : {Edit_FilialAdicionar, Edit_SerieAdicionar, Edit_ConhecimentoAdicionar})
            l->addWidget(e);
        // Turns the series into capitals while it is typed. textEdited is emitted for the user's
        // typing only, so the setText inside does not call this handler again.
        connect(Edit_SerieAdicionar, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (t != t.toUpper())
                Edit_SerieAdicionar->setText(t.toUpper());
        });
        // Both numbers are padded when the field is left, so the search in AdicionarConhecimento
        // receives them at full width: two characters for the branch and eight for the number.
        connect(Edit_FilialAdicionar, &QLineEdit::editingFinished, this, [this] { completaNumero(Edit_FilialAdicionar, 2); });
        connect(Edit_ConhecimentoAdicionar, &QLineEdit::editingFinished, this, [this] { completaNumero(Edit_ConhecimentoAdicionar, 8); });
        Button_Adicionar = botao(w, l, "Button_Adicionar", "Adicionar", &TForm_ManutencoaDeFatura::AdicionarConhecimento);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Multa");
        l->addWidget(new QLabel(u8o("(%) Multa por Atraso"), w));
        Edit_Multa = numero(w, "Edit_Multa", 2, 100);
        l->addWidget(Edit_Multa);
        Button_AlterarMulta = botao(w, l, "Button_AlterarMulta", "Alterar", &TForm_ManutencoaDeFatura::AlterarMulta);
        l->addStretch();
    }
    {
        auto [w, l] = painel("Panel_Reverter");
        MaskEdit_Cnpj = new QLineEdit(w);
        MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
        MaskEdit_Cnpj->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        l->addWidget(MaskEdit_Cnpj);
        connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, [this] { MaskEdit_CnpjExit(); });
        Button_ConsultaCliente = registers::novoBotao(w, "Button_ConsultaCliente", QStringLiteral("..."));
        l->addWidget(Button_ConsultaCliente);
        // The two client look-ups return nothing, so they are connected by hand and not through
        // botao.
        connect(Button_ConsultaCliente, &QPushButton::clicked, this, [this] { ConsultaClienteDoSacado(); });
        Button_Reverter = botao(w, l, "Button_Reverter", "Reverter", &TForm_ManutencoaDeFatura::ReverterSacado);
        l->addStretch();
    }
    // Holds the client found for the payer change. MaskEdit_CnpjExit and ConsultaClienteDoSacado
    // fill it, and ReverterSacado sends the code from its row instead of the text typed.
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    // Connected only after the list is filled and the panels exist: the first addItem on an empty
    // combo already selects index 0 and would have run the handler too early. Choosing Desconto,
    // index 1, is then a real change, so the handler runs once and brings its panel forward.
    connect(ComboBox_Manutencao, &QComboBox::currentIndexChanged, this, [this] { TipoDeManutencaoMudou(); });
    ComboBox_Manutencao->setCurrentIndex(OpDesconto);
}

// Shows the panel of the chosen operation and, for the four that pick from a list, reads that list
// again from the server. It is called from the combo and also by operations that alter what their
// list should offer. Without a loaded invoice that has an instalment, no query is made and the
// list stays as it was.
void TForm_ManutencoaDeFatura::TipoDeManutencaoMudou()
{
    const int op = ComboBox_Manutencao->currentIndex();
    Paineis->setCurrentIndex(op);
    const bool carregada = faturaCarregada() && ClientDataSet_Duplicata->active() && !ClientDataSet_Duplicata->isEmpty();
    // Fills a combo from a query, with item turning each row into its text. The selection is
    // cleared at the end because Qt selects the first item added to an empty combo; the user has
    // to choose, and the operations refuse an index below 0.
    const auto enche = [this](QComboBox *c, const QString &sql, const data::Params &ps, auto item) {
        c->clear();
        const data::DataPacket r = registers::consulta(m_faturamento, sql, ps);
        for (const data::Row &row : r.rows)
            c->addItem(item(r, row));
        c->setCurrentIndex(-1);
    };
    const auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
    switch (op) {
    case OpCancelar: Button_Cancelar->setFocus(); break;
    case OpDesconto: CurrencyEdit_Desconto->setFocus(); break;
    case OpEstornar:
        if (carregada)
            enche(ComboBox_Lancamento, u8o(consultas::LancamentosAEstornar),
                  {p("P0", QStringLiteral("SIM")), p("P1", daFatura("Empresa")), p("P2", daFatura("Fatura")), p("P3", daFatura("SerieDaFatura")),
                   p("P4", daDuplicata("Ordem")), p("P5", QStringLiteral("NAO"))},
                  [](const data::DataPacket &r, const data::Row &x) {
                      // Estornar cuts this text by position: characters 1 to 3 are the entry's
                      // order and 5 to 7 its code, so "002-015-..." yields "002" and "015". Both
                      // columns must therefore be three characters wide, and nothing may be put in
                      // front of them.
                      const int c = r.indexOf(QStringLiteral("Credito"));
                      return de(x, r, "OrdemDeLancamento") + u'-' + de(x, r, "CodigoDeLancamento") + u'-' + de(x, r, "Descricao").left(30)
                             + QStringLiteral(" - R$ ") + text::formatFloat(u"0.00", x.value(c).toDouble());
                  });
        // Nothing to reverse, no button: with an empty list the operation could not go beyond its
        // own message.
        Button_Estornar->setEnabled(ComboBox_Lancamento->count() > 0);
        ComboBox_Lancamento->setFocus();
        break;
    case OpInstrucao:
        // The instructions depend on the bank of the current carrier. The code comes first in the
        // item because Instrucao sends its first two characters.
        if (carregada)
            enche(ComboBox_Instrucao, u8o(consultas::InstrucoesDoBanco), {p("P0", doPortador("Banco"))},
                  [](const data::DataPacket &r, const data::Row &x) { return de(x, r, "Codigo") + u'-' + de(x, r, "Descricao"); });
        ComboBox_Instrucao->setFocus();
        break;
    case OpPortador:
        // The item starts with the account code, of which MudarPortador takes the first three
        // characters. The rest is there for the user to recognise the account.
        if (carregada)
            enche(ComboBox_NovoPortador, u8o(consultas::PortadoresDisponiveis), {p("P0", daDuplicata("Portador"))},
                  [](const data::DataPacket &r, const data::Row &x) {
                      return de(x, r, "CodigoDaConta") + u'-' + de(x, r, "Banco") + u'-' + de(x, r, "Agencia") + QStringLiteral("-C/C ")
                             + de(x, r, "ContaCorrente") + u'/' + de(x, r, "DigitoDaContaCorrente") + u'-' + de(x, r, "Descricao");
                  });
        Button_AlterarPortador->setEnabled(ComboBox_NovoPortador->count() > 0);
        ComboBox_NovoPortador->setFocus();
        break;
    case OpVencimento: DateTimePicker_Vencimento->setFocus(); break;
    case OpRefaturar:
        // Refaturar reads this text by position too, so branch and control are padded with blanks
        // to 2 and 12 characters. Take branch "01" and control "4711": the control is followed by
        // eight blanks and the second dash still falls on character 16. Using de() for them would
        // trim the values and move everything after a short one.
        if (carregada)
            enche(ComboBox_Conhecimento, u8o(consultas::ConhecimentosARefaturar),
                  {p("P0", daFatura("Empresa")), p("P1", daFatura("Fatura")), p("P2", daFatura("SerieDaFatura"))},
                  [](const data::DataPacket &r, const data::Row &x) {
                      // characters 1-2 the branch and 4-15 the control, as the call reads them
                      return r.rows.isEmpty() ? QString()
                                              : x.value(r.indexOf(QStringLiteral("FilialLancamento"))).toString().left(2).leftJustified(2)
                                                    + u'-' + x.value(r.indexOf(QStringLiteral("Controle"))).toString().left(12).leftJustified(12)
                                                    + u'-' + de(x, r, "Conhecimento");
                  });
        ComboBox_Conhecimento->setFocus();
        break;
    case OpReativar: Button_Reativar->setFocus(); break;
    case OpTaxa: Edit_TaxaDeJuros->setFocus(); break;
    case OpAdicionar: Edit_ConhecimentoAdicionar->setFocus(); break;
    case OpMulta: Edit_Multa->setFocus(); break;
    case OpReverter: MaskEdit_Cnpj->setFocus(); break;
    default: break;
    }
}

void TForm_ManutencoaDeFatura::aposCarregar()
{
    // every load empties the lists: they belong to the invoice shown before
    for (QComboBox *c : {ComboBox_Lancamento, ComboBox_Instrucao, ComboBox_NovoPortador, ComboBox_Conhecimento})
        c->clear();
    // Closing it forgets the client found for the invoice shown before. ReverterSacado refuses a
    // closed data set, so a new client must be looked up for each invoice loaded.
    ClientDataSet_Cliente->close();
    mostraPreFatura();
}

// True when the invoice is active and its current instalment open. It shows the reason for a
// refusal itself, so callers just return false. Estornar, Reativar, AdicionarConhecimento and
// ReverterSacado do not use it; Reativar could not, as it needs a settled invoice, which this
// check refuses.
bool TForm_ManutencoaDeFatura::disponivel()
{
    if (daFatura("SituacaoDaFatura") != QLatin1String(situacao::Ativa)) {
        ui::showMessage(u8o("Fatura não esta mais Diponível para Lançamentos..."));
        return false;
    }
    if (daDuplicata("SituacaoDaDuplicata") != QLatin1String(situacao::Aberta)) {
        ui::showMessage(u8o("Duplicata não esta mais Diponível para Lançamentos..."));
        return false;
    }
    return true;
}

// Runs a method of the finance server and returns its answer as a bool. A RemoteError is shown and
// becomes false, while a plain false from the server comes back without a message. Callers change
// the data in memory only after true. Exceptions of other types pass through.
bool TForm_ManutencoaDeFatura::chamaMetodo(const char *metodo, const QList<remote::Arg> &argumentos)
{
    try {
        return m_faturamento->appServer().call(QLatin1String(metodo), argumentos).toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// An entry shown at once on the current instalment, dated with the server's date read before
// the call; merged, so it is display only until the next load.
void TForm_ManutencoaDeFatura::espelhaLancamento(const char *codigo, double debito, double credito)
{
    // m_dataDoServidor must have been read by the caller before this point. Midnight in UTC keeps
    // the day from moving when the value is converted between time zones.
    const QDateTime dia(m_dataDoServidor, QTime(0, 0), Qt::UTC);
    ClientDataSet_DuplicataCC->append();
    // The new entry takes the key of the current instalment, which ties it to the right one.
    for (const char *k : {"Empresa", "Fatura", "SerieDaFatura", "Ordem"})
        ClientDataSet_DuplicataCC->fieldByName(QLatin1String(k))->setValue(daDuplicata(k));
    // the server numbers the entry; the mirror shows it without a number
    data::Field *ordem = ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("OrdemDeLancamento"));
    // The order number is left empty, and a required field without a value would make the post
    // below fail.
    ordem->setRequired(false);
    ordem->setValue(QString());
    ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("CodigoDeLancamento"))->setValue(QLatin1String(codigo));
    ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("DataDoProcessamento"))->setValue(dia);
    ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("DataDoLancamento"))->setValue(dia);
    ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("Debito"))->setValue(debito);
    ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("Credito"))->setValue(credito);
    ClientDataSet_DuplicataCC->post();
    // The merge goes through the invoice data set, the one aplicaHistorico sends. Left in the log,
    // this entry would be sent to the server along with the next history line.
    ClientDataSet_Fatura->mergeChangeLog();
    // The label is not bound to the data, so the total is copied to it after each new entry.
    Label_SaldoDosLancamentos->setText(ClientDataSet_DuplicataCC->aggregateText(QStringLiteral("Saldo")));
}

// Writes one field of the current instalment in memory and merges it at once, so it is never sent.
// Call it only after the server has accepted the operation, because nothing here undoes the
// change.
void TForm_ManutencoaDeFatura::mudaDuplicata(const char *campo, const QVariant &valor)
{
    ClientDataSet_Duplicata->edit();
    ClientDataSet_Duplicata->fieldByName(QLatin1String(campo))->setValue(valor);
    ClientDataSet_Duplicata->post();
    ClientDataSet_Fatura->mergeChangeLog();
}

// Searches again by the number of the loaded invoice, replacing whatever the user may have typed
// in the field since. Used where the new figures come from the server and cannot be worked out
// here. The reload also empties the operation lists, through aposCarregar.
void TForm_ManutencoaDeFatura::repeteBusca()
{
    Edit_Fatura->setText(daFatura("Fatura"));
    PesquisaPorFatura();
}

bool TForm_ManutencoaDeFatura::Cancelar()
{
    if (!faturaCarregada()) {
        ui::showMessage(u8o("Não há fatura para ser cancelado..."));
        return false;
    }
    // A user without the cancel right may call on another user who has it; any answer but "OK"
    // stops here. This comes before the state of the invoice is checked, so that check is never
    // reached without authority.
    if (shell::Config().Cancela.trimmed() != QLatin1String("SIM")) {
        if (!ui::askYesNo(u8o("Seu usuário não esta configurado para executar \rresta operação! Deseja usar outro usuário?")))
            return false;
        if (shell::SolicitaAutorizacao(u8o("Autorização de Cancelamento de Fatura"), QStringLiteral("Cancela")).trimmed()
            != QLatin1String("OK")) {
            ui::showMessage(u8o("Usuário indicado também não possui autorização para cancelamento de CT-e"));
            return false;
        }
    }
    if (!disponivel())
        return false;
    if (!ui::askYesNo(u8o("Confirma o Cancelamento da Fatura Nº ") + daFatura("Fatura") + QStringLiteral(" ?")))
        return false;
    if (!chamaMetodo("CancelarFatura", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), shell::Config().Login}))
        return false;
    // Only the invoice's status is mirrored. That is enough for disponivel to refuse further
    // operations on it without a reload.
    ClientDataSet_Fatura->edit();
    ClientDataSet_Fatura->fieldByName(QStringLiteral("SituacaoDaFatura"))->setValue(QLatin1String(situacao::Cancelada));
    ClientDataSet_Fatura->post();
    ClientDataSet_Fatura->mergeChangeLog();
    ui::showMessage(QStringLiteral("Fatura Cancelada Corretamente"));
    return true;
}

bool TForm_ManutencoaDeFatura::Desconto()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    // Rounded once, so that the comparison, the call and the mirror all work with the same number
    // and not with the binary remainder of the box.
    const double valor = text::roundHalfEven(CurrencyEdit_Desconto->value(), 4);
    // A discount equal to the balance is accepted: with a balance of 100,00, the value 100,00
    // passes and 100,01 is refused.
    if (valor > valorDaDuplicata("Saldo")) {
        ui::showMessage(u8o("Desconto Concedido é maior que o Saldo da Duplicata"));
        CurrencyEdit_Desconto->setFocus();
        return false;
    }
    if (!ui::askYesNo(u8o("Confirma o Concessão de Desconto para esta Duplicata")))
        return false;
    // espelhaLancamento dates its entry with this, so it is read before the call.
    m_dataDoServidor = registers::DataDoServidor(m_licenca);
    // The server method takes this argument by reference and could write to it, hence the separate
    // variable. The mirror below goes on using valor.
    QVariant porReferencia = valor;
    if (!chamaMetodo("DescontoEmFatura", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"),
                                          remote::Arg::ref(porReferencia), doPortador("Banco"), shell::Config().Login.trimmed(), QString()}))
        return false;
    // With a balance of 500, an earlier discount of 20 and a new one of 50, the mirror adds an
    // entry with credit 50, sets the instalment's discount to 70 and its balance to 450, and
    // raises the invoice's own discount by 50.
    espelhaLancamento(lancamento::DescontoNaFatura, 0, valor);
    mudaDuplicata("Desconto", valorDaDuplicata("Desconto") + valor);
    mudaDuplicata("Saldo", valorDaDuplicata("Saldo") - valor);
    ClientDataSet_Fatura->edit();
    ClientDataSet_Fatura->fieldByName(QStringLiteral("Desconto"))
        ->setValue(ClientDataSet_Fatura->fieldByName(QStringLiteral("Desconto"))->asFloat() + valor);
    ClientDataSet_Fatura->post();
    ClientDataSet_Fatura->mergeChangeLog();
    return true;
}

bool TForm_ManutencoaDeFatura::AlterarVencimento()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    const QDate novo = DateTimePicker_Vencimento->date();
    // Only the day is compared, and a due date on the day of issue is accepted.
    if (novo < ClientDataSet_Fatura->fieldByName(QStringLiteral("Emissao"))->asDateTime().date()) {
        ui::showMessage(u8o("Vencimento é menor que a Data da Emissão da Fatura"));
        DateTimePicker_Vencimento->setFocus();
        return false;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma a Nova Data de Vencimento para ") + text::dateToStr(novo)))
        return false;
    // The date travels as a day number, while the mirror below keeps it as midnight in UTC, the
    // form the data set holds.
    if (!chamaMetodo("AlteracaoDeVencimento", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"),
                                               doPortador("Banco"), diaDoServidor(novo), shell::Config().Login.trimmed()}))
        return false;
    mudaDuplicata("Vencimento", QDateTime(novo, QTime(0, 0), Qt::UTC));
    return true;
}

bool TForm_ManutencoaDeFatura::Instrucao()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    if (ComboBox_Instrucao->currentIndex() < 0) {
        ui::showMessage(u8o("Escolha uma Instrução para Completar a Operação"));
        ComboBox_Instrucao->setFocus();
        return false;
    }
    const QString item = ComboBox_Instrucao->currentText().trimmed();
    if (!ui::askYesNo(u8o("Confirma a envio da Nova Instrução ") + item))
        return false;
    // The first two characters go as the instruction's code and the whole item as its text. An
    // item reading "05-..." sends "05".
    if (!chamaMetodo("Instrucao", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"), item.left(2),
                                   shell::Config().Login.trimmed(), item}))
        return false;
    ui::showMessage(u8o("Ok - Instrução Alterada..."));
    return true;
}

bool TForm_ManutencoaDeFatura::Refaturar()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    if (ComboBox_Conhecimento->currentIndex() < 0) {
        ui::showMessage(u8o("Escolha o Conhecimento que deseja Re-Faturar"));
        ComboBox_Conhecimento->setFocus();
        return false;
    }
    const QString item = ComboBox_Conhecimento->currentText();
    if (!ui::askYesNo(QStringLiteral("Confirma a Re-Faturamento do Conhecimento") + item))
        return false;
    m_dataDoServidor = registers::DataDoServidor(m_licenca);
    // The positions are those laid down when the list was filled: the branch at 0 and the control
    // at 3, after the dash. The control keeps its padding blanks when it is sent.
    const QString filial = item.mid(0, 2), controle = item.mid(3, 12);
    if (!chamaMetodo("ReFaturarConhecimento", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"),
                                               filial, controle, doPortador("Banco"), shell::Config().Login.trimmed()}))
        return false;
    // The list shows no amount, so the freight is read from the server once the call has
    // succeeded. If no row comes back, the mirrored entry carries zero.
    const data::DataPacket r = registers::consulta(m_faturamento, u8o(consultas::FreteDoConhecimento),
                                                   {{QStringLiteral("P0"), filial}, {QStringLiteral("P1"), controle}});
    const double frete = r.rows.isEmpty() ? 0 : r.rows[0].value(0).toDouble();
    espelhaLancamento(lancamento::Refaturamento, 0, frete);
    // Reads the list again, since the one on screen dates from before the call.
    TipoDeManutencaoMudou();
    return true;
}

// Reverses one entry of the current instalment. disponivel is not asked, so the screen lets a
// request through even when the instalment is no longer open, and the server decides.
bool TForm_ManutencoaDeFatura::Estornar()
{
    if (!faturaCarregada())
        return false;
    if (ComboBox_Lancamento->currentIndex() < 0) {
        ui::showMessage(u8o("Escolha o Item que deverá ser Estornado..."));
        ComboBox_Lancamento->setFocus();
        return false;
    }
    const QString item = ComboBox_Lancamento->currentText();
    if (!ui::askYesNo(u8o("Confirma o Estorno do Lançamento ") + item))
        return false;
    m_dataDoServidor = registers::DataDoServidor(m_licenca);
    const shell::TConfig &c = shell::Config();
    // Characters 1 to 3 of the item give the order of the entry and 5 to 7 its code; the dash
    // between them is skipped.
    if (!chamaMetodo("EstornoLancamentoFatura", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"),
                                                 item.mid(0, 3), c.Login.trimmed(), doPortador("CodigoDaConta"), c.Filial,
                                                 daFatura("RazaoSocial"), item.mid(4, 3)}))
        return false;
    // The credit is read from the stored entry and not from the item's text, where it is rounded
    // to two decimals and formatted for display.
    const data::DataPacket r = registers::consulta(m_faturamento, u8o(consultas::CreditoDoLancamento),
                                                   {{QStringLiteral("P0"), daFatura("Empresa")}, {QStringLiteral("P1"), daFatura("Fatura")},
                                                    {QStringLiteral("P2"), daFatura("SerieDaFatura")}, {QStringLiteral("P3"), daDuplicata("Ordem")},
                                                    {QStringLiteral("P4"), item.mid(0, 3)}});
    const double credito = r.rows.isEmpty() ? 0 : r.rows[0].value(0).toDouble();
    // A reversal is the opposite of the entry it undoes: a credit of 50 returns as a debit of 50,
    // and a balance of 450 goes back to 500.
    espelhaLancamento(lancamento::Estorno, credito, 0);
    mudaDuplicata("Saldo", valorDaDuplicata("Saldo") + credito);
    TipoDeManutencaoMudou();
    return true;
}

bool TForm_ManutencoaDeFatura::MudarPortador()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    if (ComboBox_NovoPortador->currentIndex() < 0) {
        ui::showMessage(QStringLiteral("Escolha o Novo Portador dessa Fatura"));
        ComboBox_NovoPortador->setFocus();
        return false;
    }
    const QString item = ComboBox_NovoPortador->currentText();
    if (!ui::askYesNo(u8o("Confirma Alteração do Potador dessa Duplicata para ") + item))
        return false;
    const QString conta = item.left(3);
    if (!chamaMetodo("MudarPortador", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"), conta,
                                       shell::Config().Login.trimmed()}))
        return false;
    const data::DataPacket r = registers::consulta(m_faturamento, u8o(consultas::NovoPortador), {{QStringLiteral("P0"), conta}});
    // The screen changes only if the new account is found. The server has already made the change
    // by then, so in the other case the old carrier stays visible until the next load.
    if (!r.rows.isEmpty()) {
        mudaDuplicata("Portador", conta);
        Label_Portador->setText(de(r.rows[0], r, "Descricao"));
        Label_Banco->setText(de(r.rows[0], r, "Banco") + u'-' + de(r.rows[0], r, "DigitoDoBanco"));
        Label_Agencia->setText(de(r.rows[0], r, "Agencia") + u'-' + de(r.rows[0], r, "DigitoDaAgencia"));
        Label_Conta->setText(de(r.rows[0], r, "ContaCorrente") + u'-' + de(r.rows[0], r, "DigitoDaContaCorrente"));
        // Opened again for the new account; otherwise the data set would still hold the old
        // carrier while the labels show the new one.
        ClientDataSet_Portador->close();
        ClientDataSet_Portador->setParam(QStringLiteral("P0"), conta);
        ClientDataSet_Portador->open();
    }
    // The list is queried with the instalment's current carrier as its parameter, so this has to
    // follow the change of Portador above.
    TipoDeManutencaoMudou();
    return true;
}

// Brings a settled invoice back to active. It asks for exactly the status Baixada, so an active or
// a cancelled invoice is refused, and so is an instalment with a value of zero.
bool TForm_ManutencoaDeFatura::Reativar()
{
    if (!faturaCarregada())
        return false;
    if (valorDaDuplicata("ValorDaDuplicata") == 0) {
        ui::showMessage(u8o("Não é Possível Reativar Duplicata com Valor igual a Zero..."));
        return false;
    }
    if (daFatura("SituacaoDaFatura") != QLatin1String(situacao::Baixada)) {
        ui::showMessage(u8o("Duplicata não esta Disponível para ser Reativada!\rA mesma ainda esta Ativa ou foi Cancelada..."));
        return false;
    }
    if (!ui::askYesNo(u8o("Confirma a Reativação desta Fatura")))
        return false;
    m_dataDoServidor = registers::DataDoServidor(m_licenca);
    const shell::TConfig &c = shell::Config();
    if (!chamaMetodo("ReAtivarFatura", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), valorDaDuplicata("ValorDaDuplicata"),
                                        daDuplicata("Ordem"), c.Login.trimmed(), doPortador("Banco"), doPortador("CodigoDaConta"), c.Filial,
                                        daFatura("RazaoSocial")}))
        return false;
    // The invoice is searched again instead of being mirrored. That leaves the lists empty, and
    // the call that follows fills the one on screen again.
    repeteBusca();
    TipoDeManutencaoMudou();
    return true;
}

bool TForm_ManutencoaDeFatura::AlterarTaxaDeJuros()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    const double taxa = Edit_TaxaDeJuros->value();
    if (!ui::askYesNo(u8o("Confirma Alteração da Taxa de Juros desta Duplicata para ") + text::formatFloat(u"0.###", taxa)
                      + QStringLiteral(" ao Dia?")))
        return false;
    // The total of the invoice is sent along with the rate, which is a percentage per day.
    if (!chamaMetodo("AlterarTaxaDeJurosAoDia", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"), taxa,
                                                 ClientDataSet_Fatura->fieldByName(QStringLiteral("ValorDaFatura"))->asFloat()}))
        return false;
    ui::showMessage(QStringLiteral("Ok, Taxa de Juros Alterada..."));
    // The instalment's figures are copies loaded earlier. Without a new search,
    // PreencheCalculoDeJuros would go on using the old ValorJurosAoDia.
    repeteBusca();
    return true;
}

bool TForm_ManutencoaDeFatura::AlterarMulta()
{
    if (!faturaCarregada() || !disponivel())
        return false;
    const double multa = Edit_Multa->value();
    if (!ui::askYesNo(u8o("Confirma Alteração da Multa por Atraso desta Duplicata para ") + text::formatFloat(u"0.##", multa)
                      + QStringLiteral("?")))
        return false;
    if (!chamaMetodo("AlteraMulta", {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"), daDuplicata("Ordem"), multa,
                                     ClientDataSet_Fatura->fieldByName(QStringLiteral("ValorDaFatura"))->asFloat()}))
        return false;
    ui::showMessage(QStringLiteral("Ok, Multa Alterada..."));
    // Loads the instalment again, as after a change of rate; here it is ValorDaMulta that the
    // interest fill would otherwise take from the old copy.
    repeteBusca();
    return true;
}

// Adds one more document to the loaded invoice. The checks run from the invoice to the document:
// invoice active and not a pre-invoice, then document found, printed, not yet invoiced and owed by
// the same payer. The first that fails gives the message, and the server is called only after all
// of them and the confirmation.
bool TForm_ManutencoaDeFatura::AdicionarConhecimento()
{
    if (!faturaCarregada())
        return false;
    // Always returns false, so a refusal is a single return statement, and it puts the cursor back
    // on the number to be corrected.
    const auto recusa = [this](const QString &m) {
        ui::showMessage(m);
        Edit_ConhecimentoAdicionar->setFocus();
        return false;
    };
    if (daFatura("SituacaoDaFatura") != QLatin1String(situacao::Ativa))
        return recusa(u8o("Não é mais possível Adcionar Conhecimento nesta Fatura, a mesma não esta mais ATIVA!"));
    // A series that starts with P, in either case, marks a pre-invoice.
    if (daFatura("SerieDaFatura").startsWith(u'P', Qt::CaseInsensitive))
        return recusa(u8o("Não é possível efetuar lançamento em pré-fatura!"));
    const data::DataPacket r = registers::consulta(
        m_faturamento, u8o(consultas::ConhecimentoAAdicionar),
        {{QStringLiteral("FilialLancamento"), Edit_FilialAdicionar->text().trimmed()},
         {QStringLiteral("Conhecimento"), Edit_ConhecimentoAdicionar->text().trimmed()},
         {QStringLiteral("SerieDoConhecimento"), Edit_SerieAdicionar->text().trimmed()}});
    if (r.rows.isEmpty())
        return recusa(u8o("Conhecimento não Cadastrado!"));
    const data::Row &k = r.rows[0];
    if (de(k, r, "SituacaoDaImpressaoDoCtrc") != QLatin1String("DOCUMENTO IMPRESSO"))
        return recusa(QStringLiteral("Impossível, este Conhecimento esta ") + de(k, r, "SituacaoDaImpressaoDoCtrc"));
    if (!k.value(r.indexOf(QStringLiteral("FAtura"))).isNull())
        return recusa(u8o("Impossível, este Conhecimento já esta na Fatura nº ") + de(k, r, "SerieDaFatura") + u'-' + de(k, r, "FAtura"));
    // The two codes are compared as text, so they must be stored with the same punctuation to
    // match.
    if (de(k, r, "CnpjResponsavelPeloFrete") != daFatura("Cnpj"))
        return recusa(u8o("Impossível, o pagador deste frete é  ") + de(k, r, "CnpjResponsavelPeloFrete") + u'-' + de(k, r, "RazaoSocial"));
    if (!ui::askYesNo(QStringLiteral("Confirma a Inclusão do Conhecimento ") + Edit_FilialAdicionar->text() + u'-' + Edit_SerieAdicionar->text()
                      + u'-' + Edit_ConhecimentoAdicionar->text() + QStringLiteral(" nesta Fatura?")))
        return false;
    // Branch and control come from the row found. The control is not typed anywhere on the screen,
    // and the number alone does not replace it.
    if (!chamaMetodo("AdicionarConhecimentoNaFatura", {de(k, r, "FilialLancamento"), de(k, r, "Controle"), daFatura("Empresa"),
                                                       daFatura("SerieDaFatura"), daFatura("Fatura"), shell::Config().Login}))
        return false;
    ui::showMessage(QStringLiteral("Ok, Conhecimento Incluido com Sucesso..."));
    // Leaves the cursor ready for the next document.
    Edit_ConhecimentoAdicionar->setFocus();
    return true;
}

void TForm_ManutencoaDeFatura::MaskEdit_CnpjExit()
{
    QString s = MaskEdit_Cnpj->text();
    // With no digit typed, only the separators of the mask are left, since Qt removes the blanks
    // from text(). Leaving an empty field then neither searches nor asks anything.
    if (s.trimmed() == QStringLiteral("../-"))
        return;
    if (s.size() >= 15 && s.at(14) == u' ') {
        // eleven digits typed: a CPF
        const QString digitos = s.mid(0, 2) + s.mid(3, 1) + s.mid(4, 2) + s.mid(7, 1) + s.mid(8, 2) + s.mid(11, 1) + s.mid(12, 2);
        MaskEdit_Cnpj->setInputMask(QStringLiteral("999.999.999-99;_"));
        MaskEdit_Cnpj->setText(digitos);
        s = MaskEdit_Cnpj->text();
    }
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setCommandText(u8o(consultas::ClienteDoSacado));
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), s.trimmed());
    ClientDataSet_Cliente->open();
    // A client found stays in the data set for ReverterSacado. If there is none, the user may
    // search by company name or go back to the field.
    if (!ClientDataSet_Cliente->isEmpty())
        return;
    if (ui::askYesNo(u8o("Cliente não Encontrado...Desseja Pesquisar por Razão Social?")))
        ConsultaClienteDoSacado();
    else
        MaskEdit_Cnpj->setFocus();
}

void TForm_ManutencoaDeFatura::ConsultaClienteDoSacado()
{
    MaskEdit_Cnpj->setInputMask(QString());
    const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("CNPJ"), MaskEdit_Cnpj->text(), QStringLiteral("Consultar Cliente"));
    // An empty answer means that no client was chosen, and the one found before, if any, is kept.
    if (cnpj.trimmed().isEmpty())
        return;
    // setText does not emit editingFinished, so the search is made here. The field and the search
    // use the same cut of 20 characters.
    MaskEdit_Cnpj->setText(cnpj.left(20));
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setCommandText(u8o(consultas::ClienteDoSacado));
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), cnpj.left(20).trimmed());
    ClientDataSet_Cliente->open();
}

bool TForm_ManutencoaDeFatura::ReverterSacado()
{
    if (!faturaCarregada())
        return false;
    // Only the invoice has to be active here; the state of the instalment is not looked at.
    if (daFatura("SituacaoDaFatura") != QLatin1String(situacao::Ativa)) {
        ui::showMessage(u8o("Impossível- esta Fatura não esta mais ATIVA..."));
        return false;
    }
    // no client found: nothing to send
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty()
        || ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed().isEmpty()) {
        ui::showMessage(u8o("Cliente não Encontrado..."));
        MaskEdit_Cnpj->setFocus();
        return false;
    }
    if (!ui::askYesNo(u8o("Confirma a Reverção de Sacado para o Cliente ")
                      + ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed() + u'?'))
        return false;
    // Called directly and not through chamaMetodo, because a failure shows a fixed text in place
    // of the server's message. Only a RemoteError counts as failure; the value returned is not
    // examined.
    try {
        m_faturamento->appServer().call(QStringLiteral("ReverterSacado"),
                                        {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura"),
                                         ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed()});
    } catch (const data::RemoteError &) {
        ui::showMessage(u8o("Houve um Erro na tentativa de Efetuar a Reversão de SAcado..."));
        return false;
    }
    ui::showMessage(u8o("OK - Reversão de Sacado Efetuada com Sucesso..."));
    return true;
}

} // namespace cv::billing
