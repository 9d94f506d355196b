/*
 * Keeps the register of representatives and prints its list. Moving to or changing a row of the
 * representatives' data set makes mostraRepresentante reopen the firms' data set with that row's
 * CNPJ, so the second grid follows the first. Edits are posted locally and then handed to
 * registers::gravaPendentes, while removing a representative is a server call followed by a local
 * removal. Printing reads through a data set of its own: Abre fills it, Pares turns its rows into
 * plain records, and paginasDosRepresentantes lays them out from its arguments alone.
 */
#include "sales/representatives/CadastroDeRepresentantes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/representatives/ApoioDosRepresentantes.h"
#include "sales/representatives/Consultas.h"
#include "sales/representatives/RelatoriosDeRepresentantes.h"
#include "sales/representatives/RelatoriosDeVisitas.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Erro.h"
#include "shell/Processa.h"
#include "shell/Impressao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

namespace rsql = representantes;
using data::ClientDataSet;
using data::Param;

QString rp(const char *t) { return QString::fromUtf8(t); }
QString campoRep(const ClientDataSet *ds, const char *nome) { return textoDoCampo(ds, nome); }
// Serves both data sets. The active test comes first, so a closed set counts as having no row and
// isEmpty is not asked of it.
bool temRepresentante(const ClientDataSet *ds) { return ds->active() && !ds->isEmpty(); }

// The page's grid: Courier New 8 at 1 mm columns and 4 mm lines, 64 lines on a Letter page.
constexpr int kPrimeiraLinhaRep = 7, kUltimaLinhaRep = 64;

} // namespace

// "AVENIDA", "Brasil" and "100" give "AVE Brasil 100". The two separating spaces stay even when a
// part is empty, and the cut to 105 falls on the joined text, so an overlong address loses its
// end, where the number is.
QString enderecoImpresso(const QString &tipo, const QString &endereco, const QString &numero)
{
    return (tipo.trimmed().left(3) + u' ' + endereco.trimmed() + u' ' + numero.trimmed()).left(105);
}

// A branch made only of blanks counts as no branch. The branch code chooses between the two marks
// and is not printed itself.
QString marcaDaFilial(const QString &filialDestino, const QString &siglaDaSessao)
{
    return filialDestino.trimmed().isEmpty() ? rp("*") : siglaDaSessao.trimmed();
}

// Expects the pairs sorted by representative, as both list statements order them: a heading is
// printed whenever the representative differs from the previous pair's, so scattered pairs would
// repeat it. An empty list still gives one page with the header alone.
print::PageDocument paginasDosRepresentantes(const QList<ParDoRepresentante> &pares, const QString &siglaDaSessao, const QDateTime &agora)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::letter();
    // The columns given to Imprime are millimetres across the sheet, from 10 to 206 on a Letter
    // page about 216 wide, so the page adds no margin of its own.
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = rp("Relatório de Representantes/Representadas");
    // The canvas draws into doc, which therefore has to be declared before it and outlive it.
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    imp.DefineFonte(rp("Courier New"));
    imp.DefineTamanhoDaFonte(8);
    // linha is the next free line throughout. The header moves it to 8 before the first pair is
    // laid.
    int linha = kPrimeiraLinhaRep, pagina = 1;
    // Captures by reference: it prints the current page number and resets linha, so whoever starts
    // a page must raise pagina before calling it.
    const auto cabecalho = [&] {
        imp.Imprime(agora.toString(rp("dd/MM/yyyy hh:mm:ss")), 2, 10);
        imp.Imprime(rp("Pagina ") + QString::number(pagina), 2, 180);
        imp.ImprimeNegrito(doc.setup.title, 3, 70);
        imp.ImprimeNegrito(rp("Representante"), 5, 10);
        imp.ImprimeNegrito(rp("Representado"), 6, 15);
        imp.LinhaHorizontal(false, 25.5, 10, 206);
        linha = kPrimeiraLinhaRep + 1;
    };
    // a block of `linhas` lines that does not fit starts a page of its own
    const auto cabe = [&](int linhas) {
        if (linha + linhas - 1 <= kUltimaLinhaRep)
            return;
        imp.NovaPagina();
        ++pagina;
        cabecalho();
    };
    cabecalho();
    QString grupo;
    bool primeiro = true;
    for (const ParDoRepresentante &p : pares) {
        // The CNPJ is part of the key so that two representatives of one name get separate
        // headings. The primeiro flag is needed because a first pair with neither name nor CNPJ
        // would equal the empty grupo and print without a heading.
        if (primeiro || p.representante + p.cnpjRepresentante != grupo) {
            cabe(primeiro ? 2 : 3);
            if (!primeiro)
                ++linha;
            imp.ImprimeNegrito(p.representante.left(60), linha, 10);
            imp.Imprime(p.contatoRepresentante.left(25), linha, 130);
            imp.Imprime(p.foneRepresentante.left(20), linha, 175);
            ++linha;
            imp.Imprime(p.enderecoRepresentante.left(68), linha, 10);
            imp.Imprime(p.cidadeRepresentante.left(40), linha, 130);
            ++linha;
            grupo = p.representante + p.cnpjRepresentante;
            primeiro = false;
        }
        // Asked for each firm, so its name and address lines stay together. The representative's
        // heading is not repeated when the firms run on to another page.
        cabe(2);
        imp.Imprime(p.representado.left(50), linha, 15);
        imp.Imprime(marcaDaFilial(p.filialDestino, siglaDaSessao), linha, 108);
        imp.Imprime(p.contatoRepresentado.left(25), linha, 130);
        imp.Imprime(p.foneRepresentado.left(20), linha, 175);
        ++linha;
        imp.Imprime(p.enderecoRepresentado.left(65), linha, 15);
        imp.Imprime(p.cidadeRepresentado.left(40), linha, 130);
        ++linha;
    }
    // Detaches the printer from the canvas, which is local and ends with this function.
    imp.DefineSistema(nullptr);
    return doc;
}

TForm_Representante_Relatorio::TForm_Representante_Relatorio(remote::ConnectionBroker *comercial, QObject *parent)
    : QObject(parent), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    setObjectName(rp("Form_Representante_Relatorio"));
    // Created without a statement; Abre sets the text before each open.
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_comercial, rp("DataSetProvider_Geral"));
}

// Must run before Pares, Paginas or Visualiza, which only read what is open here. A failure to
// open is passed on to the caller, and imprime shows it.
void TForm_Representante_Relatorio::Abre(const QString &cnpjRepresentante)
{
    ClientDataSet_Relatorio->close();
    // The statement for everyone has no parameter, so the CNPJ is bound only in the other branch.
    if (cnpjRepresentante.isEmpty()) {
        ClientDataSet_Relatorio->setCommandText(QLatin1String(rsql::ListaDeTodos));
    } else {
        ClientDataSet_Relatorio->setCommandText(QLatin1String(rsql::ListaDeUmRepresentante));
        ClientDataSet_Relatorio->setParam(rp("CnpjRepresentante"), cnpjRepresentante);
    }
    shell::MostraProcessa(rp(MsgAguardeRepresentantes), 0);
    // Catches whatever is thrown, not just RemoteError, because the wait message has to come down
    // before the exception leaves.
    try {
        ClientDataSet_Relatorio->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// Reads by moving the data set's own cursor, although the method is const, and leaves it on the
// first row, so an earlier position is lost. A closed data set gives an empty list, as does one
// without rows.
QList<ParDoRepresentante> TForm_Representante_Relatorio::Pares() const
{
    QList<ParDoRepresentante> r;
    ClientDataSet *d = ClientDataSet_Relatorio;
    if (!d->active())
        return r;
    for (d->first(); !d->eof(); d->next()) {
        ParDoRepresentante p;
        p.representante = campoRep(d, "RazaoSocialRepresentante");
        p.cnpjRepresentante = campoRep(d, "CnpjRepresentante");
        // Already cut to 105 characters here; the page cuts further, to 68 for the representative
        // and 65 for the firm.
        p.enderecoRepresentante = enderecoImpresso(campoRep(d, "TipoDeEnderecoRepresentante"), campoRep(d, "EnderecoRepresentante"),
                                                   campoRep(d, "NumeroRepresentante"));
        // The page prints the first 40 characters of this, so a two-letter UF shows whole behind a
        // city name of up to 37 (37 + 1 + 2 = 40).
        p.cidadeRepresentante = (campoRep(d, "CidadeRepresentante") + u' ' + campoRep(d, "UfRepresentante")).left(63);
        p.contatoRepresentante = campoRep(d, "ContatoRepresentante");
        p.foneRepresentante = campoRep(d, "FoneRepresentante");
        p.representado = campoRep(d, "RazaoSocialRepresentado");
        p.cnpjRepresentado = campoRep(d, "CnpjRepresentado");
        p.enderecoRepresentado = enderecoImpresso(campoRep(d, "TipoDeEnderecoRepresentado"), campoRep(d, "EnderecoRepresentado"),
                                                  campoRep(d, "NumeroRepresentado"));
        p.cidadeRepresentado = (campoRep(d, "CidadeRepresentado") + u' ' + campoRep(d, "UfRepresentado")).left(63);
        p.contatoRepresentado = campoRep(d, "ContatoRepresentado");
        p.foneRepresentado = campoRep(d, "FoneRepresentado");
        p.filialDestino = campoRep(d, "FilialDestino");
        r << p;
    }
    d->first();
    return r;
}

print::PageDocument TForm_Representante_Relatorio::Paginas() const
{
    QDateTime agora = QDateTime::currentDateTime();
    try {
        // The server gives the day and the workstation the time of day. The assignment follows the
        // call, so a RemoteError leaves agora wholly on the local clock.
        agora = QDateTime(registers::DataDoServidor(m_comercial), agora.time());
    } catch (const data::RemoteError &) {
        // the workstation's clock only dates the page
    }
    return paginasDosRepresentantes(Pares(), shell::Config().Sigla, agora);
}

// Called before Abre it would preview a page with the header and no pairs, since Pares returns
// nothing for a closed data set.
void TForm_Representante_Relatorio::Visualiza() { print::previewPages(Paginas()); }

TForm_RepresentadesCadastro::TForm_RepresentadesCadastro(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    setObjectName(rp("Form_RepresentadesCadastro"));
    setWindowTitle(rp("Cadastro de Representantes"));
    // The screen destroys itself when closed, so it has to be created with new, as the registry
    // does, and a pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 620);

    // Both data sets are made before the grids, which take them as their source, and before the
    // signals are connected.
    ClientDataSet_Representante = registers::novoDataSet(this, "ClientDataSet_Representante", m_comercial,
                                                         QLatin1String(rsql::ProviderRepresentante), QLatin1String(rsql::RepresentantesNenhum));
    ClientDataSet_Representado = registers::novoDataSet(this, "ClientDataSet_Representado", m_comercial,
                                                        QLatin1String(rsql::ProviderRepresentado), QLatin1String(rsql::Representados));
    ClientDataSet_Representado->setParam(rp("CnpjRepresentante"), QString());
    for (ClientDataSet *ds : {ClientDataSet_Representante, ClientDataSet_Representado}) {
        // Done after an open, when the fields exist, which also covers the reopening in
        // mostraRepresentante. Novo and NovaRepresentada fill only the keys, the name and the
        // branch, and a required address column left empty could stop their post.
        ds->afterOpen = [](ClientDataSet &d) {
            for (int i = 0; i < d.fieldCount(); ++i)
                d.field(i)->setRequired(false);   // the server decides what a pair needs
        };
        ds->onReconcileError = &shell::TrataErroDeAtualizacao;
    }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Novo = registers::novoBotao(this, "BitBtn_Novo", rp("&Novo F5 "));
    BitBtn_Confirmar = registers::novoBotao(this, "BitBtn_Confirmar", rp("&Confirmar F6 "));
    BitBtn_Cancelar = registers::novoBotao(this, "BitBtn_Cancelar", rp("&Cancelar F7 "));
    BitBtn_Deletar = registers::novoBotao(this, "BitBtn_Deletar", rp("&Deletar  F8 "));
    BitBtn_Anterior = registers::novoBotao(this, "BitBtn_Anterior", rp("F9 "), rp("Representante anterior"));
    BitBtn_Proximo = registers::novoBotao(this, "BitBtn_Proximo", rp("F10 "), rp("Próximo representante"));
    BitBtn_Impressao = registers::novoBotao(this, "BitBtn_Impressao", rp("Impressão"));
    BitBtn_ImprimirTudo = registers::novoBotao(this, "BitBtn_ImprimirTudo", rp("Imprimir Tudo"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", rp("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", rp("&Fechar"));
    for (QPushButton *b : {BitBtn_Novo, BitBtn_Confirmar, BitBtn_Cancelar, BitBtn_Deletar, BitBtn_Anterior, BitBtn_Proximo,
                           BitBtn_Impressao, BitBtn_ImprimirTudo, BitBtn_Ajuda})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    auto *pesquisa = new QHBoxLayout;
    BitBtn_Localizar = registers::novoBotao(this, "BitBtn_Localizar", rp("Localizar Representante"));
    BitBtn_Todos = registers::novoBotao(this, "BitBtn_Todos", rp("Todos Representnate"));
    pesquisa->addWidget(BitBtn_Localizar);
    pesquisa->addWidget(BitBtn_Todos);
    pesquisa->addStretch();
    pesquisa->addWidget(new QLabel(rp("Representantes Encontrados"), this));
    Label_Quantidade = new QLabel(rp("0"), this);
    Label_Quantidade->setObjectName(rp("Label_Quantidade"));
    pesquisa->addWidget(Label_Quantidade);
    raiz->addLayout(pesquisa);

    auto *grades = new QHBoxLayout;
    DBGrid_Representante = registers::novaGrade(this, "DBGrid_Representante", ClientDataSet_Representante,
                                                {{rp("CnpjRepresentante"), rp("Representante"), 150, {}},
                                                 {rp("RazaoSocial"), rp("Razão Social"), 290, {}}},
                                                registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Representante);
    grades->addWidget(DBGrid_Representante, 1);
    auto *direita = new QVBoxLayout;
    auto *titulo = new QHBoxLayout;
    titulo->addWidget(new QLabel(rp("Representadas do Representante:"), this));
    Label_NomeDoRepresentante = new QLabel(this);
    Label_NomeDoRepresentante->setObjectName(rp("Label_NomeDoRepresentante"));
    titulo->addWidget(Label_NomeDoRepresentante, 1);
    direita->addLayout(titulo);
    DBGrid_Representado = registers::novaGrade(this, "DBGrid_Representado", ClientDataSet_Representado,
                                               {{rp("CnpjRepresentado"), rp("Representado"), 150, {}},
                                                {rp("RazaoSocial"), rp("Razão Social"), 290, {}}},
                                               registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Representado);
    direita->addWidget(DBGrid_Representado, 1);
    auto *acoes = new QHBoxLayout;
    BitBtn_NovaRepresentada = registers::novoBotao(this, "BitBtn_NovaRepresentada", rp("Nova Representada"));
    BitBtn_ExcluirRepresentada = registers::novoBotao(this, "BitBtn_ExcluirRepresentada", rp("Excluir Representada"));
    BitBtn_AlterarFilial = registers::novoBotao(this, "BitBtn_AlterarFilial", rp("Alterar Filial Representada"));
    for (QPushButton *b : {BitBtn_NovaRepresentada, BitBtn_ExcluirRepresentada, BitBtn_AlterarFilial})
        acoes->addWidget(b);
    acoes->addStretch();
    direita->addLayout(acoes);
    grades->addLayout(direita, 1);
    raiz->addLayout(grades, 1);

    connect(BitBtn_Novo, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Novo);
    connect(BitBtn_Confirmar, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Confirmar);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Cancelar);
    connect(BitBtn_Deletar, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Deletar);
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] { ClientDataSet_Representante->prior(); });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] { ClientDataSet_Representante->next(); });
    connect(BitBtn_Impressao, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Impressao);
    connect(BitBtn_ImprimirTudo, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::ImprimirTudo);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Localizar, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::LocalizarClick);
    connect(BitBtn_Todos, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::Todos);
    connect(BitBtn_NovaRepresentada, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::NovaRepresentada);
    connect(BitBtn_ExcluirRepresentada, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::ExcluirRepresentada);
    connect(BitBtn_AlterarFilial, &QPushButton::clicked, this, &TForm_RepresentadesCadastro::AlterarFilial);
    // Both signals are needed: one follows the move to another row, the other a change of contents
    // that may leave the cursor where it is. The slot writes to the label and to the firms' data
    // set only, so it does not set itself off again.
    connect(ClientDataSet_Representante, &ClientDataSet::scrolled, this, &TForm_RepresentadesCadastro::mostraRepresentante);
    connect(ClientDataSet_Representante, &ClientDataSet::dataSetChanged, this, &TForm_RepresentadesCadastro::mostraRepresentante);

    // The statement joins on C.Cnpj and also asks for it to be null, so no row can match. The
    // screen starts with an empty list that is nevertheless open, which Novo requires. It comes
    // last because abreLista writes to the labels built above.
    abreLista(rsql::RepresentantesNenhum);
}

// Replaces the list of representatives and then its count and firms. When the server refuses, the
// message is shown and the count keeps its former value, because the method returns before
// updating it.
void TForm_RepresentadesCadastro::abreLista(const char *sql, const QString &razaoSocial)
{
    ClientDataSet *d = ClientDataSet_Representante;
    d->close();
    d->setCommandText(QLatin1String(sql));
    // Null means that the statement has no parameter to bind. The test is not isEmpty, so an empty
    // but non-null text would still be bound.
    if (!razaoSocial.isNull())
        d->setParam(rp("RazaoSocial"), razaoSocial);
    shell::MostraProcessa(rp(MsgAguardeRepresentantes), 0);
    try {
        d->open();
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    Label_Quantidade->setText(QString::number(d->recordCount()));
    // Called directly, so the firms are right whatever signals the open sends.
    mostraRepresentante();
}

// The firms follow the current representative; a row still being typed has none yet.
void TForm_RepresentadesCadastro::mostraRepresentante()
{
    ClientDataSet *d = ClientDataSet_Representante;
    // Editing is accepted beside temRepresentante so that a row being appended to an empty list
    // shows its key and name as soon as they are filled in.
    const QString cnpj = temRepresentante(d) || d->isEditing() ? campoRep(d, "CnpjRepresentante") : QString();
    Label_NomeDoRepresentante->setText(temRepresentante(d) || d->isEditing() ? campoRep(d, "RazaoSocial") : QString());
    ClientDataSet *r = ClientDataSet_Representado;
    // Closing would throw away a firm still being entered. NovaRepresentada depends on this while
    // its client lookup is on the screen.
    if (r->isEditing())
        return;
    r->close();
    // Reopened even without a current representative, so the firms of the previous one leave the
    // grid and the data set stays open.
    r->setParam(rp("CnpjRepresentante"), cnpj);
    try {
        r->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// An unknown CNPJ gives a null text rather than an error, and the new row then carries an empty
// name.
QString TForm_RepresentadesCadastro::nomeDoCliente(const QString &cnpj)
{
    const data::DataPacket p = registers::consulta(m_comercial, QLatin1String(rsql::NomeDoCliente), {Param{rp("P0"), cnpj}});
    return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
}

void TForm_RepresentadesCadastro::Localizar(const QString &razaoSocial)
{
    // Searches by the beginning of the name: "silva" becomes "SILVA%", and an empty answer becomes
    // "%", which matches any name. The cut to 30 comes before the "%" is added, so the wildcard is
    // not lost from a long name.
    abreLista(rsql::RepresentantesPorNome, razaoSocial.left(30).toUpper() + u'%');
    if (ClientDataSet_Representante->isEmpty())
        ui::showMessage(rp(MsgRepresentanteNaoCadastrado));
}

void TForm_RepresentadesCadastro::LocalizarClick()
{
    QInputDialog pergunta(this);
    pergunta.setObjectName(rp("InputQuery_Representante"));
    pergunta.setWindowTitle(rp("Pesquisar Representante"));
    pergunta.setLabelText(rp("Razão Social do Representante"));
    // Dismissing the prompt leaves the current list as it is.
    if (ui::runModal(pergunta) == QDialog::Accepted)
        Localizar(pergunta.textValue());
}

void TForm_RepresentadesCadastro::Todos() { abreLista(rsql::RepresentantesTodos); }

// Appends a representative and leaves the row in editing; nothing is sent until Confirmar, and
// Cancelar drops it. The data set must be open, though it may be empty.
void TForm_RepresentadesCadastro::Novo()
{
    ClientDataSet *d = ClientDataSet_Representante;
    if (!d->active())
        return;
    d->append();
    const QString cnpj = shell::ConsultaClienteBasica(rp("FANTASIA"), campoRep(d, "CnpjRepresentante"), rp("Consultar Cliente")).trimmed();
    // One CNPJ goes into all three columns, so a representative is registered as a firm of its
    // own: client X becomes the pair X, X. No branch is written here, unlike in NovaRepresentada.
    d->fieldByName(rp("CnpjRepresentante"))->setValue(cnpj);
    d->fieldByName(rp("CnpjRepresentado"))->setValue(cnpj);
    d->fieldByName(rp("Cnpj"))->setValue(cnpj);
    // Without a CNPJ the server is not asked for a name.
    d->fieldByName(rp("RazaoSocial"))->setValue(cnpj.isEmpty() ? QString() : nomeDoCliente(cnpj));
    mostraRepresentante();
}

void TForm_RepresentadesCadastro::Confirmar()
{
    ClientDataSet *d = ClientDataSet_Representante;
    if (!d->isEditing())
        return;
    // The post ends the editing and makes the row a pending change, so it has to come before
    // gravaPendentes.
    d->post();
    registers::gravaPendentes(d);
    Label_Quantidade->setText(QString::number(d->recordCount()));
    mostraRepresentante();
}

void TForm_RepresentadesCadastro::Cancelar()
{
    if (ClientDataSet_Representante->isEditing())
        ClientDataSet_Representante->cancel();
    // Runs even when nothing was being edited, so the key also reloads the firms of the current
    // representative.
    mostraRepresentante();
}

// Works in the order question, server, screen: the row is taken out locally only after the server
// answers true. The server method removes every pair of the representative, so its firms go with
// it. A row still being edited is left alone.
void TForm_RepresentadesCadastro::Deletar()
{
    ClientDataSet *d = ClientDataSet_Representante;
    if (!temRepresentante(d) || d->isEditing())
        return;
    if (!ui::askYesNo(rp("Deseja Excluir o Representante ") + campoRep(d, "RazaoSocial") + rp(" ?")))
        return;
    bool apagou = false;
    try {
        apagou = m_comercial->appServer().call(QLatin1String(rsql::MetodoDeleta), {campoRep(d, "CnpjRepresentante")}).toBool();
    } catch (const data::RemoteError &) {
        apagou = false;   // a refusal leaves the representative on the screen, silently
    }
    if (!apagou)
        return;
    // the server already removed it: the row leaves the screen with nothing to send
    d->remove();
    // Without this the removal would stay in the change log and be sent with the next Confirmar,
    // for a row the server no longer has.
    d->mergeChangeLog();
    Label_Quantidade->setText(QString::number(d->recordCount()));
    mostraRepresentante();
}

// Needs a posted representative, because the new pair takes its key. Unlike Novo, it posts and
// sends the pair at once, without waiting for Confirmar.
void TForm_RepresentadesCadastro::NovaRepresentada()
{
    ClientDataSet *d = ClientDataSet_Representante;
    ClientDataSet *r = ClientDataSet_Representado;
    if (!temRepresentante(d) || d->isEditing() || !r->active())
        return;
    const QString representante = campoRep(d, "CnpjRepresentante");
    r->append();
    r->fieldByName(rp("CnpjRepresentante"))->setValue(representante);
    // The session's branch marks the pair as registered by a branch, and the printed list then
    // shows the Sigla instead of "*".
    r->fieldByName(rp("FilialDestino"))->setValue(shell::Config().Filial);
    const QString cnpj = shell::ConsultaClienteBasica(rp("FANTASIA"), representante, rp("Consultar Cliente")).trimmed();
    r->fieldByName(rp("CnpjRepresentado"))->setValue(cnpj);
    r->fieldByName(rp("Cnpj"))->setValue(cnpj);
    r->fieldByName(rp("RazaoSocial"))->setValue(cnpj.isEmpty() ? QString() : nomeDoCliente(cnpj));
    r->post();
    registers::gravaPendentes(r);
}

void TForm_RepresentadesCadastro::ExcluirRepresentada()
{
    ClientDataSet *r = ClientDataSet_Representado;
    if (!temRepresentante(r) || r->isEditing())
        return;
    if (!ui::askYesNo(rp("Deseja Excluir a Representada ") + campoRep(r, "RazaoSocial") + rp(" ?")))
        return;
    // The reverse order of Deletar: the row is removed locally first, and the pending removal is
    // what gravaPendentes sends.
    r->remove();
    registers::gravaPendentes(r);
}

void TForm_RepresentadesCadastro::AlterarFilial() { ui::showMessage(rp(MsgEmConstrucao)); }

void TForm_RepresentadesCadastro::imprime(const QString &cnpj)
{
    // The report has its own data set, so printing does not move the cursor of the grids or change
    // the list on the screen. It lives until the preview call returns.
    TForm_Representante_Relatorio relatorio(m_comercial);
    try {
        relatorio.Abre(cnpj);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    relatorio.Visualiza();
}

void TForm_RepresentadesCadastro::Impressao()
{
    ClientDataSet *d = ClientDataSet_Representante;
    // The test for an empty CNPJ matters because imprime takes an empty key as a request for every
    // representative.
    if (!temRepresentante(d) || campoRep(d, "CnpjRepresentante").isEmpty()) {
        ui::showMessage(rp(MsgNadaParaImprimir));
        return;
    }
    imprime(campoRep(d, "CnpjRepresentante"));
}

void TForm_RepresentadesCadastro::ImprimirTudo() { imprime(QString()); }

void TForm_RepresentadesCadastro::keyPressEvent(QKeyEvent *e)
{
    // The shared handler sees the key first; only what it does not take reaches the shortcuts
    // below.
    if (registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        return;
    // The shortcuts call the same methods as the buttons, which check the state themselves, so a
    // key pressed at the wrong moment does nothing harmful to a row being edited by Deletar's
    // guard or Confirmar's.
    switch (e->key()) {
    case Qt::Key_F5: Novo(); return;
    case Qt::Key_F6: Confirmar(); return;
    case Qt::Key_F7: Cancelar(); return;
    case Qt::Key_F8: Deletar(); return;
    case Qt::Key_F9: ClientDataSet_Representante->prior(); return;
    case Qt::Key_F10: ClientDataSet_Representante->next(); return;
    default: QWidget::keyPressEvent(e);
    }
}

void registraTelasDeRepresentantes()
{
    // The factory passes no connection and no parent. The constructor then obtains the commercial
    // server through registers::conexao, and the screen frees itself on closing.
    ui::registerScreen(rp("TForm_RepresentadesCadastro"), [] { return new TForm_RepresentadesCadastro; });
    registraRelatoriosDeRepresentantes();
    registraRelatoriosDeVisitas();
}

} // namespace cv::sales
