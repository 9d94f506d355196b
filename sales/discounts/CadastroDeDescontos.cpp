/*
 * Runs the discount request screen, its authorisation variant and the register of discount types,
 * and enters them in the screen registry. On a request, choosing a bill or a client leads to
 * escolheCliente, which fills the current row and has mostraDocumentos look up the related
 * documents. That lookup sets m_frete and m_temConhecimento, which ValorExit later needs to
 * compare the typed value with the freight, so it must run first. BitBtn_OkClick adds
 * m_totalDeDescontos, the sum already discounted on the bill. The authoriser works on the same
 * data set through responde, which appends a history line and moves Situacao on.
 */
#include "sales/discounts/CadastroDeDescontos.h"

#include "billing/SituacaoDoDesconto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/discounts/Consultas.h"
#include "sales/discounts/RelatoriosDeDescontos.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace cv::sales {

namespace doDesconto = descontos;
namespace st = cv::billing::desconto;
using data::ClientDataSet;
using data::Param;
using registers::t;

namespace {

// Reads the bytes as Latin-1, so it suits plain ASCII literals. Accented text goes through t()
// instead: in a UTF-8 source each accented letter takes two bytes and would come out here as two
// wrong characters.
QString l1(const char *s) { return QString::fromLatin1(s); }
QString tx(const QVariant &v) { return v.toString().trimmed(); }
QLineEdit *mostrador(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(l1(nome));
    e->setReadOnly(true);
    return e;
}

// Both discount screens share this provider, statement, grid and field list; only the object name
// depends on the flag. It is a free function because the result is handed to the RegisterScreen
// constructor, before any member of the screen exists.
ui::RegisterConfig configuracaoDescontos(bool autorizacao, remote::ConnectionBroker *comercial)
{
    ui::RegisterConfig c;
    c.objectName = l1(autorizacao ? doDesconto::TelaAutorizar : doDesconto::TelaCadastro);
    c.caption = l1("Cadastro de Descontos");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(l1("ClientDataSet_CadastroDesconto"));
    c.connection = comercial;
    c.provider = l1(doDesconto::ProviderCadastroDesconto);
    // The statement has a :Situacao parameter, so a state must be bound before each open. The
    // constructor binds the first one and reabre replaces it.
    c.commandText = l1(doDesconto::DescontosNaSituacao);
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = l1("Deseja excluir este Banco ?");
    c.waitMessage = l1("Aguarde! Pesquisando Bancos");
    c.columns = {{l1("RazaoSocial"), l1("Cliente"), 280, {}},
                 {l1("DataDoLancamento"), t("Data de Lançamento"), 110, l1("dd/mm/yyyy")},
                 {l1("ValorDoDesconto"), l1("Valor Desconto"), 100, l1("###,##0.00")},
                 {l1("SolicitadoPor"), l1("Solicitado Por"), 120, {}}};
    // These names are also the keys by which the screens later find their editors with control(),
    // for instance ValorDoDesconto for the freight check and the locking. Renaming one here
    // silently turns those steps off, as the callers skip a control they don't find.
    c.fields = {registers::campo("Filial", "Filial Solicitante"), registers::campo("DataDoLancamento", "Data do Lançamento"),
                registers::campo("SolicitadoPor", "Solicitado Por"), registers::campo("TipoDeDesconto", "Tipo de desconto"),
                registers::campo("ValorDoDesconto", "Valor do Desconto"), registers::campo("Observacao1", "Observações"),
                registers::campo("Observacao2", " "), registers::campo("Situacao", "Situação")};
    return c;
}

} // namespace

// The increment is 0, so the number itself stays the same and only the padding to eight places is
// applied.
QString numeroDoConhecimento(const QString &digitado) { return shell::IncrementaComZeros(digitado.trimmed(), 0, 8); }

QString linhaDeResposta(bool autorizou, const QString &login, const QDate &dia)
{
    // The two prefixes must stay letter for letter those tested in the history's beforePost. That
    // test is how a line written by an answer is later recognised and kept from being edited.
    return (autorizou ? l1("Autorizado por: ") : t("Não Autorizado por: ")) + login.trimmed() + l1(" em ") + dia.toString(l1("dd/MM/yyyy"));
}

// The commercial connection is resolved twice because the base class is built first, when
// m_comercial has no value yet and can't be used for the configuration.
TelaDeDescontos::TelaDeDescontos(bool autorizacao, remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoDescontos(autorizacao, registers::conexao(comercial, registers::Servidor::Comercial)), parent),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_autorizacao(autorizacao)
{
    ClientDataSet_CadastroDesconto = dataSet();
    ClientDataSet_CadastroDesconto->setParam(l1("Situacao"), l1(st::AguardandoAutorizacao));
    ClientDataSet_CadastroDesconto->afterOpen = [](ClientDataSet &ds) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            ds.field(i)->setRequired(false);   // the keys, stamps and states are the server's
        if (data::Field *v = ds.findField(l1("ValorDoDesconto")))
            v->setDisplayFormat(l1("0.00"));
    };
    // None of these five is meant for typing: the afterNew handler fills Filial and
    // DataDoLancamento, escolheCliente fills SolicitadoPor, TipoDeDesconto and Situacao, and
    // responde changes Situacao again.
    registers::controlesFechados(this, {l1("Filial"), l1("DataDoLancamento"), l1("SolicitadoPor"), l1("Situacao"), l1("TipoDeDesconto")});
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());

    Edit_FilialSerie = mostrador(editPage(), "Edit_FilialSerie");
    Edit_NumeroDoConhecimento = mostrador(editPage(), "Edit_NumeroDoConhecimento");
    Edit_FreteTotal = mostrador(editPage(), "Edit_FreteTotal");
    Edit_Emissao = mostrador(editPage(), "Edit_Emissao");
    Edit_EmpresaSerie = mostrador(editPage(), "Edit_EmpresaSerie");
    Edit_Fatura = mostrador(editPage(), "Edit_Fatura");
    Edit_Cliente = mostrador(editPage(), "Edit_Cliente");
    Edit_TotalDescontos = mostrador(editPage(), "Edit_TotalDescontos");
    // If the page has another kind of layout the rows are skipped, but the editors still exist as
    // children of the page, so mostraDocumentos can write to them without testing for null.
    if (form) {
        form->addRow(t("Filial Origem e Série"), Edit_FilialSerie);
        form->addRow(l1("Conhecimento"), Edit_NumeroDoConhecimento);
        form->addRow(l1("FreteTotal"), Edit_FreteTotal);
        form->addRow(t("Emissão"), Edit_Emissao);
        form->addRow(t("Empresa Série"), Edit_EmpresaSerie);
        form->addRow(l1("Fatura"), Edit_Fatura);
        form->addRow(l1("Cliente"), Edit_Cliente);
        form->addRow(l1("Total de Desontos"), Edit_TotalDescontos);
    }
    ClientDataSet_Historico = new ClientDataSet(this);
    ClientDataSet_Historico->setObjectName(l1("ClientDataSet_Historico"));
    // The history is a detail nested in the discount's own data set, not a query of its own. Its
    // rows therefore belong to the current discount and travel with it.
    ClientDataSet_Historico->setDataSetField(ClientDataSet_CadastroDesconto, l1(doDesconto::NivelDoHistorico));
    // the line after the discount's last one; the server numbers it again when it is stored
    ClientDataSet_Historico->onNewRecord = [this](ClientDataSet &h) {
        QString ultima = l1("000");
        // Takes the highest Linha wherever it stands, without relying on the row order. Comparing
        // as text works because the numbers are zero-padded to three digits: with 001, 002 and 010
        // the highest is 010 and the new line gets 011. Without earlier lines, 000 leads to 001.
        for (int i = 0; i < h.recordCount(); ++i)
            ultima = std::max(ultima, tx(h.valueAt(i, h.fieldByName(l1("Linha")))));
        // Filial and Lancamento are the key that ties a history line to its discount, so they are
        // copied from the parent's current row and not left for the user to fill.
        h.fieldByName(l1("Filial"))->setValue(ClientDataSet_CadastroDesconto->fieldByName(l1("Filial"))->value());
        h.fieldByName(l1("Lancamento"))->setValue(ClientDataSet_CadastroDesconto->fieldByName(l1("Lancamento"))->value());
        h.fieldByName(l1("Linha"))->setValue(shell::IncrementaComZeros(ultima, 1, 3));
    };
    ClientDataSet_Historico->beforePost = [](ClientDataSet &h) {
        const QString antes = tx(h.fieldByName(l1("Historico"))->oldValue());
        // The old value is tested, not the new one, so overwriting the prefix doesn't get round
        // the check. The lengths 15 and 19 are those of the two prefixes. Only the Edit state is
        // covered, which lets responde insert its own line with the same prefix.
        if (h.state() == data::DataSetState::Edit
            && (antes.left(15) == QLatin1String("Autorizado por:") || antes.left(19) == t("Não Autorizado por:"))) {
            ui::showMessage(t("Histórico lançado pelo sistema não pode ser alterado"));
            // Nothing is thrown here: the post goes on, but with the former text put back, so the
            // row leaves edit state unchanged.
            h.fieldByName(l1("Historico"))->setValue(h.fieldByName(l1("Historico"))->oldValue());
        }
    };
    ClientDataSet_Historico->afterOpen = [](ClientDataSet &h) {
        for (int i = 0; i < h.fieldCount(); ++i)
            h.field(i)->setRequired(false);
    };
    DBGrid_Historico = registers::novaGrade(editPage(), "DBGrid_Historico", ClientDataSet_Historico,
                                            {{l1("Historico"), l1("Historico"), 500, {}}}, registers::LinhaAtual::PeloClique, autorizacao);
    if (form)
        form->addRow(t("Histórico"), DBGrid_Historico);

    // nothing is sent without a value; a history line still being typed goes with its discount
    ClientDataSet_CadastroDesconto->beforePost = [this](ClientDataSet &d) {
        if (ClientDataSet_Historico->isEditing())
            ClientDataSet_Historico->post();
        // Written as a negated "greater than" so that zero, negative values and NaN are all
        // refused. The exception is what stops the post; the message alone would let it continue.
        if (!(d.fieldByName(l1("ValorDoDesconto"))->asFloat() > 0)) {
            ui::showMessage(l1("Informe o valor do desconto"));
            throw data::SilentAbort();
        }
    };
    // Moving to another row and changing the contents of the current one both alter which bill,
    // invoice and client belong on the page, hence the two signals. With a current row, each call
    // runs three queries on the licence connection.
    connect(ClientDataSet_CadastroDesconto, &ClientDataSet::scrolled, this, &TelaDeDescontos::mostraDocumentos);
    connect(ClientDataSet_CadastroDesconto, &ClientDataSet::dataSetChanged, this, &TelaDeDescontos::mostraDocumentos);
    connect(ClientDataSet_CadastroDesconto, &ClientDataSet::stateChanged, this, [this] { ajustaValor(); });
    if (QWidget *valor = control(l1("ValorDoDesconto")))
        ui::onFieldExit(valor, [this] { ValorExit(); });
    registers::aposCadaAtualizacao(this, [this] { ajustaValor(); });
}

void TelaDeDescontos::reabre(const QString &situacao)
{
    // The new state takes effect only when the statement is opened again, so the order is close,
    // bind, open. The closing call to mostraDocumentos also empties the document fields when the
    // new list has no rows.
    ClientDataSet_CadastroDesconto->close();
    ClientDataSet_CadastroDesconto->setParam(l1("Situacao"), situacao);
    abre();
    mostraDocumentos();
}

void TelaDeDescontos::mostraDocumentos()
{
    ClientDataSet *d = ClientDataSet_CadastroDesconto;
    // Everything is cleared before the early return, so an empty or closed list never shows the
    // documents of the row seen before. Edit_TotalDescontos is left out because its figure comes
    // from BitBtn_OkClick, not from the row.
    for (QLineEdit *e : {Edit_FilialSerie, Edit_NumeroDoConhecimento, Edit_FreteTotal, Edit_Emissao, Edit_EmpresaSerie, Edit_Fatura, Edit_Cliente})
        e->clear();
    m_temConhecimento = false;
    m_frete = 0;
    if (!d->active() || d->isEmpty())
        return;
    // The same two values serve both the bill and the invoice statement, which name their
    // parameters P0 and P1 alike. A request made for a client alone has null keys; in SQL these
    // equal nothing, so no bill is found and m_temConhecimento stays false.
    const data::Params k{Param{l1("P0"), d->fieldByName(l1("FilialLancamento"))->value()}, Param{l1("P1"), d->fieldByName(l1("Controle"))->value()}};
    const data::DataPacket cnh = registers::consulta(m_licenca, l1(doDesconto::ConhecimentoMostrado), k);
    if (!cnh.rows.isEmpty()) {
        const data::Row &r = cnh.rows.first();
        m_temConhecimento = true;
        // Columns are read by position, so the indexes follow the select list of
        // ConhecimentoMostrado: freight, branch of origin, series, number, issue date. Changing
        // that list means changing these lines too.
        m_frete = r.value(0).toDouble();
        Edit_FreteTotal->setText(text::formatFloat(u"###,##0.00", m_frete));
        Edit_FilialSerie->setText(tx(r.value(1)) + u' ' + tx(r.value(2)));
        Edit_NumeroDoConhecimento->setText(tx(r.value(3)));
        Edit_Emissao->setText(r.value(4).toDate().toString(l1("dd/MM/yyyy")));
    }
    const data::DataPacket fat = registers::consulta(m_licenca, l1(doDesconto::FaturaMostrada), k);
    if (!fat.rows.isEmpty()) {
        Edit_EmpresaSerie->setText(tx(fat.rows.first().value(0)) + u' ' + tx(fat.rows.first().value(1)));
        Edit_Fatura->setText(tx(fat.rows.first().value(2)));
    }
    const data::DataPacket cli =
        registers::consulta(m_licenca, l1(doDesconto::NomeDoCliente), {Param{l1("Cnpj"), d->fieldByName(l1("Cnpj"))->value()}});
    if (!cli.rows.isEmpty())
        Edit_Cliente->setText(tx(cli.rows.first().value(0)));
}

// The value is locked once the request was authorised or used; decided again at every change of
// the list's state.
void TelaDeDescontos::ajustaValor()
{
    auto *valor = qobject_cast<QLineEdit *>(control(l1("ValorDoDesconto")));
    if (!valor)
        return;
    ClientDataSet *d = ClientDataSet_CadastroDesconto;
    // With no current row the state is empty and matches neither locked state, so on the request
    // screen the field is left open. On the authorisation screen m_autorizacao locks it whatever
    // the state.
    const QString s = d->active() && !d->isEmpty() ? tx(d->fieldByName(l1("Situacao"))->value()) : QString();
    valor->setReadOnly(m_autorizacao || s == QLatin1String(st::Efetuado) || s == QLatin1String(st::AguardandoFaturamento));
}

void TelaDeDescontos::escolheCliente(const QString &cnpj, const QString &filialLancamento, const QString &controle)
{
    ClientDataSet *d = ClientDataSet_CadastroDesconto;
    // Choosing a client only makes sense on a row being inserted or edited; otherwise the call
    // changes nothing.
    if (!d->isEditing())
        return;
    // An empty key is stored as null, not as an empty string, so a request without a bill is kept
    // apart from one with a blank key.
    d->fieldByName(l1("FilialLancamento"))->setValue(filialLancamento.isEmpty() ? QVariant() : QVariant(filialLancamento));
    d->fieldByName(l1("Controle"))->setValue(controle.isEmpty() ? QVariant() : QVariant(controle));
    d->fieldByName(l1("Cnpj"))->setValue(cnpj);
    d->fieldByName(l1("SolicitadoPor"))->setValue(shell::Config().Login);
    d->fieldByName(l1("TipoDeDesconto"))->setValue(l1(doDesconto::TipoPadrao));
    d->fieldByName(l1("Situacao"))->setValue(l1(st::AguardandoAutorizacao));
    mostraDocumentos();
    if (QWidget *valor = control(l1("ValorDoDesconto")))
        valor->setFocus();
}

void TelaDeDescontos::BitBtn_OkClick()
{
    // Edit_Filial, Edit_Serie and Edit_Conhecimento are created only by TForm_CadastroDeDescontos
    // and stay null in the authorisation screen, so this handler must be connected only in the
    // former. The number is padded again here, so the search doesn't depend on the exit handler
    // having run.
    Edit_Conhecimento->setText(numeroDoConhecimento(Edit_Conhecimento->text()));
    const data::DataPacket k = registers::consulta(
        m_licenca, l1(doDesconto::ConhecimentoDoDesconto),
        {Param{l1("P0"), Edit_Filial->text().trimmed()}, Param{l1("P1"), Edit_Serie->text().trimmed()}, Param{l1("P2"), Edit_Conhecimento->text().trimmed()}});
    if (k.rows.isEmpty()) {
        ui::showMessage(t("Conhecimento não Encontrado"));
        Edit_Conhecimento->setFocus();
        return;
    }
    const data::Row &r = k.rows.first();
    const data::Params chave{Param{l1("FilialLancamento"), r.value(0)}, Param{l1("Controle"), r.value(1)}};
    // A bill that is already on an invoice is turned away before the request's row is touched, so
    // the search can be repeated with another number. The message shows company, invoice and
    // series, in the order of this statement's columns, which differs from that of FaturaMostrada.
    const data::DataPacket fat = registers::consulta(m_licenca, l1(doDesconto::FaturaDoConhecimento), chave);
    if (!fat.rows.isEmpty()) {
        const data::Row &f = fat.rows.first();
        ui::showMessage(t("Conhecimento já esta Faturado na Fatura nº ") + tx(f.value(0)) + u'-' + tx(f.value(1)) + u'-' + tx(f.value(2)));
        Edit_Conhecimento->setFocus();
        return;
    }
    const data::DataPacket total =
        registers::consulta(m_licenca, l1(doDesconto::TotalDeDescontos), chave + data::Params{Param{l1("Situacao"), l1(st::NaoAutorizado)}});
    m_totalDeDescontos = total.rows.isEmpty() ? 0 : total.rows.first().value(0).toDouble();
    Edit_TotalDescontos->setText(text::formatFloat(u"###,##0.00", m_totalDeDescontos));
    if (m_totalDeDescontos > 0)
        ui::showMessage(t("Atenção...Já existe desontos para este Conhecimento totalizando R$ ") + text::floatToStr(m_totalDeDescontos));
    escolheCliente(tx(r.value(2)), tx(r.value(0)), tx(r.value(1)));
}

void TelaDeDescontos::BitBtn_PesquisarClienteClick()
{
    const QString cnpj = shell::ConsultaClienteBasica(l1("FANTASIA"), QString(), l1("Consulta de Clientes"));
    if (cnpj.isEmpty())
        return;
    // Without a bill there is no earlier total to add, and since mostraDocumentos then finds no
    // freight, ValorExit leaves the value unchecked.
    m_totalDeDescontos = 0;
    escolheCliente(cnpj, QString(), QString());
}

void TelaDeDescontos::ValorExit()
{
    ClientDataSet *d = ClientDataSet_CadastroDesconto;
    if (!d->active() || d->isEmpty() || !m_temConhecimento)
        return;
    // The typed text has to reach the field first, or the next line would read the former value.
    registers::gravaOCampo(control(l1("ValorDoDesconto")));
    const double valor = d->fieldByName(l1("ValorDoDesconto"))->asFloat();
    // the authoriser sees the value against the freight alone
    const double aberto = m_autorizacao ? 0 : m_totalDeDescontos;
    // The discounts together may equal the freight but not exceed it. With a freight of 500 and
    // 450 already discounted, 50 is accepted, while 60 makes 510 and is reset to 0. As beforePost
    // refuses 0, the row can't be posted until another value is entered.
    if (m_frete < aberto + valor) {
        ui::showMessage(t("Desconto está acima do valor Total do Frete"));
        if (!d->isEditing())
            d->edit();
        d->fieldByName(l1("ValorDoDesconto"))->setValue(0.0);
        if (QWidget *w = control(l1("ValorDoDesconto")))
            w->setFocus();
    }
}

bool TelaDeDescontos::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F5 && m_autorizacao)
        return true;   // the authoriser enters no requests
    return RegisterScreen::handleKey(key, modifiers);
}

TForm_CadastroDeDescontos::TForm_CadastroDeDescontos(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeDescontos(false, comercial, licenca, parent)
{
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->addWidget(new QLabel(l1("Consultar"), barra));
    ComboBox_Consultar = new QComboBox(barra);
    ComboBox_Consultar->setObjectName(l1("ComboBox_Consultar"));
    ComboBox_Consultar->addItems({t("Aguardando Autorização"), l1("Aguardando Faturamento")});
    h->addWidget(ComboBox_Consultar);
    h->addStretch();
    if (auto *v = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        v->insertWidget(0, barra);
    // Qt emits activated only for a choice made by the user, and also when the same entry is
    // picked again, so reselecting it reloads the list.
    connect(ComboBox_Consultar, &QComboBox::activated, this, [this](int i) {
        reabre(l1(i == 0 ? st::AguardandoAutorizacao : st::AguardandoFaturamento));
    });

    Panel_Acessar = new QWidget(editPage());
    Panel_Acessar->setObjectName(l1("Panel_Acessar"));
    auto *a = new QHBoxLayout(Panel_Acessar);
    a->addWidget(new QLabel(l1("Acessar Cliente por:"), Panel_Acessar));
    ComboBox_Acessar = new QComboBox(Panel_Acessar);
    ComboBox_Acessar->setObjectName(l1("ComboBox_Acessar"));
    ComboBox_Acessar->addItems({l1("Conhecimento"), l1("Cliente")});
    a->addWidget(ComboBox_Acessar);
    Panel_Conhecimento = new QWidget(Panel_Acessar);
    Panel_Conhecimento->setObjectName(l1("Panel_Conhecimento"));
    auto *k = new QHBoxLayout(Panel_Conhecimento);
    k->setContentsMargins(0, 0, 0, 0);
    k->addWidget(new QLabel(t("Filial Série Conhecimento"), Panel_Conhecimento));
    Edit_Filial = new QLineEdit(Panel_Conhecimento);
    Edit_Filial->setObjectName(l1("Edit_Filial"));
    Edit_Filial->setMaxLength(2);
    Edit_Serie = new QLineEdit(l1("UNI"), Panel_Conhecimento);
    Edit_Serie->setObjectName(l1("Edit_Serie"));
    Edit_Serie->setMaxLength(3);
    Edit_Conhecimento = new QLineEdit(Panel_Conhecimento);
    Edit_Conhecimento->setObjectName(l1("Edit_Conhecimento"));
    Edit_Conhecimento->setMaxLength(8);
    BitBtn_Ok = new QPushButton(l1("OK"), Panel_Conhecimento);
    BitBtn_Ok->setObjectName(l1("BitBtn_Ok"));
    for (QWidget *w : {static_cast<QWidget *>(Edit_Filial), static_cast<QWidget *>(Edit_Serie), static_cast<QWidget *>(Edit_Conhecimento),
                       static_cast<QWidget *>(BitBtn_Ok)})
        k->addWidget(w);
    a->addWidget(Panel_Conhecimento);
    BitBtn_PesquisarCliente = new QPushButton(l1("Pesquisar Cliente"), Panel_Acessar);
    BitBtn_PesquisarCliente->setObjectName(l1("BitBtn_PesquisarCliente"));
    BitBtn_PesquisarCliente->hide();
    a->addWidget(BitBtn_PesquisarCliente);
    a->addStretch();
    Panel_Acessar->hide();
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(0, Panel_Acessar);
    Edit_Filial->setText(shell::Config().Filial);
    setFirstEdit(Edit_Conhecimento);
    ui::onFieldExit(Edit_Conhecimento, [this] { Edit_Conhecimento->setText(numeroDoConhecimento(Edit_Conhecimento->text())); }, {BitBtn_Ok});
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TelaDeDescontos::BitBtn_OkClick);
    connect(BitBtn_PesquisarCliente, &QPushButton::clicked, this, &TelaDeDescontos::BitBtn_PesquisarClienteClick);
    connect(ComboBox_Acessar, &QComboBox::currentIndexChanged, this, [this](int i) {
        Panel_Conhecimento->setVisible(i == 0);
        BitBtn_PesquisarCliente->setVisible(i == 1);
        (i == 0 ? static_cast<QWidget *>(Edit_Conhecimento) : static_cast<QWidget *>(BitBtn_PesquisarCliente))->setFocus();
    });
    // Prepares a new request. The visibility of the panels is set by hand because
    // setCurrentIndex(0) emits no signal when the index is already 0. Clearing m_totalDeDescontos
    // keeps the previous bill's total out of the next freight check.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *d = ClientDataSet_CadastroDesconto;
        const shell::TConfig &cfg = shell::Config();
        d->fieldByName(l1("Filial"))->setValue(cfg.Filial);
        // a placeholder of the time of day: the server gives the branch's next number
        d->fieldByName(l1("Lancamento"))->setValue(QTime::currentTime().toString(l1("hhmmss")));
        // The day comes from the server, not from the workstation's clock. A null QTime makes the
        // time midnight.
        d->fieldByName(l1("DataDoLancamento"))->setValue(QDateTime(registers::DataDoServidor(m_licenca), QTime()));
        Panel_Acessar->show();
        ComboBox_Acessar->setCurrentIndex(0);
        Panel_Conhecimento->show();
        BitBtn_PesquisarCliente->hide();
        m_totalDeDescontos = 0;
        Edit_TotalDescontos->clear();
        Edit_Conhecimento->setFocus();
    });
    connect(this, &RegisterScreen::afterApply, this, [this](bool) { Panel_Acessar->hide(); });
    connect(this, &RegisterScreen::afterCancel, this, [this] { Panel_Acessar->hide(); });
}

TForm_CadastroDeDescontosAutorizar::TForm_CadastroDeDescontosAutorizar(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                                                       QWidget *parent)
    : TelaDeDescontos(true, comercial, licenca, parent)
{
    // In a QToolBar the visibility of a button is governed by its action, so the action that owns
    // the button is looked up and hidden, not the button itself.
    if (QToolButton *novo = button(l1("ToolButton_Novo")))
        for (QAction *a : toolBar()->actions())
            if (toolBar()->widgetForAction(a) == novo)
                a->setVisible(false);
    for (const char *campo : {"ValorDoDesconto", "Observacao1", "Observacao2"})
        if (auto *e = qobject_cast<QLineEdit *>(control(l1(campo))))
            e->setReadOnly(true);
    auto *barra = new QWidget(editPage());
    auto *h = new QHBoxLayout(barra);
    BitBtn_Autorizar = new QPushButton(l1("    Autorizar    "), barra);
    BitBtn_Autorizar->setObjectName(l1("BitBtn_Autorizar"));
    BitBtn_NaoAutorizado = new QPushButton(l1("    Nao Autorizado    "), barra);
    BitBtn_NaoAutorizado->setObjectName(l1("BitBtn_NaoAutorizado"));
    h->addWidget(BitBtn_Autorizar);
    h->addWidget(BitBtn_NaoAutorizado);
    h->addStretch();
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(barra);
    connect(BitBtn_Autorizar, &QPushButton::clicked, this, [this] { responde(true); });
    connect(BitBtn_NaoAutorizado, &QPushButton::clicked, this, [this] { responde(false); });
}

// Appends the answer's line and sets the state; the server stamps who answered and when, and
// refuses the answer of a user whose profile lacks this screen.
void TForm_CadastroDeDescontosAutorizar::responde(bool autoriza)
{
    ClientDataSet *d = ClientDataSet_CadastroDesconto;
    if (!d->active() || d->isEmpty())
        return;
    // A request already in one of these two states gets no further answer, so a second click on
    // either button adds no second history line.
    const QString s = tx(d->fieldByName(l1("Situacao"))->value());
    if (s == QLatin1String(st::AguardandoFaturamento) || s == QLatin1String(st::NaoAutorizado))
        return;
    const QString login = shell::Config().Login;
    const QDate dia = registers::DataDoServidor(m_licenca);
    // The append runs onNewRecord, which fills the key and Linha, so only the text is set here.
    // The line is posted before the discount is put into edit and its state changed; this method
    // leaves the discount in edit state and doesn't post it.
    ClientDataSet_Historico->append();
    ClientDataSet_Historico->fieldByName(l1("Historico"))->setValue(linhaDeResposta(autoriza, login, dia));
    ClientDataSet_Historico->post();
    if (!d->isEditing())
        d->edit();
    d->fieldByName(l1("Situacao"))->setValue(l1(autoriza ? st::AguardandoFaturamento : st::NaoAutorizado));
}

TForm_TipoDeDescontos::TForm_TipoDeDescontos(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(
          [&] {
              ui::RegisterConfig c;
              c.objectName = l1(doDesconto::TelaTipos);
              c.caption = l1("Cadastro de Tipos de Desconto");
              c.dataSet = new ClientDataSet;
              c.dataSet->setObjectName(l1("ClientDataSet_Tipo"));
              c.connection = registers::conexao(comercial, registers::Servidor::Comercial);
              c.provider = l1(doDesconto::ProviderTipoDeDesconto);
              c.commandText = l1(doDesconto::TiposDeDesconto);
              c.captions.cadastro = t("Manutenção");
              c.deleteQuestion = l1("Deseja excluir este Portador ?");
              c.waitMessage = l1("Aguarde! Pesquisando Portadores");
              c.columns = {{l1("Tipo"), t("Código"), 70, {}}, {l1("Descricao"), t("Descrição"), 400, {}}};
              c.fields = {registers::campo("Tipo", "Código"), registers::campo("Descricao", "Descrição")};
              return c;
          }(),
          parent)
{
    ClientDataSet_Tipo = dataSet();
    registers::controlesFechados(this, {l1("Tipo")});
    ClientDataSet_Tipo->afterOpen = [](ClientDataSet &ds) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            ds.field(i)->setRequired(false);
    };
    // the code shown until the server numbers it: after the highest, never among the system's
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // Max over an empty table returns one row holding null, so maior is empty both then and
        // when no row comes back, and either way the code starts at 051. A highest code of 012
        // also gives 051, and 073 gives 074.
        const data::DataPacket m = registers::consulta(config().connection, l1(doDesconto::MaiorTipo));
        const QString maior = m.rows.isEmpty() ? QString() : tx(m.rows.first().value(0));
        ClientDataSet_Tipo->fieldByName(l1("Tipo"))->setValue(
            maior.isEmpty() || maior < QLatin1String("050") ? l1("051") : shell::IncrementaComZeros(maior, 1, 3));
    });
    // the system's types are refused before anything is typed or asked
    const auto doSistema = [](ClientDataSet &ds) {
        // Text comparison is enough for three-digit, zero-padded codes: 050 still counts as a
        // system type, 051 doesn't. With no current row there is nothing to protect and the action
        // goes on.
        if (!ds.active() || ds.isEmpty() || tx(ds.fieldByName(l1("Tipo"))->value()) > QLatin1String("050"))
            return false;
        ui::showMessage(t("Registros de Sistema não podem serem alterados"));
        return true;
    };
    ClientDataSet_Tipo->beforeEdit = [doSistema](ClientDataSet &ds) {
        if (doSistema(ds))
            throw data::SilentAbort();
    };
    // For a system type this answers no without putting the question, as doSistema has already
    // shown its message. The helper is captured by value because the handler outlives the
    // constructor.
    m_config.confirm = [this, doSistema](const QString &pergunta) { return !doSistema(*ClientDataSet_Tipo) && ui::askYesNo(pergunta); };
}

void registraTelasDeDescontos()
{
    using cv::ui::registerScreen;
    // The discount and type screens are created here with null brokers and no parent; their
    // constructors pass the brokers through registers::conexao.
    registerScreen(l1("TForm_CadastroDeDescontos"), [] { return new TForm_CadastroDeDescontos; });
    registerScreen(l1("TForm_CadastroDeDescontosAutorizar"), [] { return new TForm_CadastroDeDescontosAutorizar; });
    registerScreen(l1("TForm_TipoDeDescontos"), [] { return new TForm_TipoDeDescontos; });
    registerScreen(l1("TForm_RelatorioDeDescontosAAutorizar"), [] { return new TForm_RelatorioDeDescontosAAutorizar; });
    registerScreen(l1("TForm_DescontosNoPeriodo"), [] { return new TForm_DescontosNoPeriodo; });
    registerScreen(l1("TForm_DescontoCTRC"), [] { return new TForm_DescontoCTRC; });
}

} // namespace cv::sales
