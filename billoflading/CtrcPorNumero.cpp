/*
 * Builds a search screen for transport bills and shows the bill found as a picture of the printed
 * form. A group of the navigation bar picks the kind of search, one of the pesquisaPor... methods
 * checks what was typed, and PesquisaConhecimento calls the server and reopens ClientDataSet_Ctrc.
 * MostraConhecimento then copies the current row into the labels gathered in m_camposDaImagem; the
 * afterScroll handlers repeat this when another row of a result list is chosen. The flags
 * m_abrindo and m_abrindoNotas keep those handlers quiet while a search opens its sets. With
 * telaDeConsulta false the screen serves an operation, and LiberaOperacao is called after a bill
 * is shown.
 */
#include "billoflading/CtrcPorNumero.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Consultas.h"
#include "billoflading/Instalacao.h"
#include "billoflading/PorNumeroRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Datas.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billoflading {

// An event filter on the whole application: events of other windows pass through here too, so
// teclaDaTela has to turn away whatever does not belong to its screen. The object is a child of
// the screen and is deleted with it, and Qt drops a deleted filter from its list.
class TeclasPorNumero : public QObject {
public:
    explicit TeclasPorNumero(TForm_CtrcPorNumero *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *alvo, QEvent *e) override { return m_tela->teclaDaTela(alvo, e); }

private:
    // Not owned; the screen owns this object, not the reverse.
    TForm_CtrcPorNumero *m_tela;
};

namespace {

// Picks the broker of the licence or of the operational connection. A broker handed in by the
// caller wins and is returned as it is, without a look at its connection.
remote::ConnectionBroker *brokerPorNumero(remote::ConnectionBroker *dado, bool licenca)
{
    // Returning here means shell::dmConexao() is not touched at all when the caller brings its own
    // broker.
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    remote::ConnectionBroker *b = licenca ? dm.ConnectionBroker_Licenca : dm.ConnectionBroker_Operacional;
    remote::SocketConnection *s = licenca ? dm.SocketConnection_Licenca : dm.SocketConnection_Operacional;
    // A broker with no connection object and one whose connection is down are treated alike: the
    // shared socket is connected first, so the sets built on this broker can be opened at once.
    if (!b->connection() || !b->connection()->connected())
        dm.conecta(*s, true);
    return b;
}

// Creates a data set owned by pai and bound to a broker and provider, but leaves it closed;
// whoever uses it opens it.
data::ClientDataSet *conjuntoPorNumero(QObject *pai, const char *nome, remote::ConnectionBroker *broker, const char *provider,
                                       const char *sql)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    ds->setPacketRecords(-1);
    // A null sql leaves the command text unset. ClientDataSet_Ctrc works that way, its criteria
    // going to the server in a separate call, while ClientDataSet_Logo gets its text in abreLogo.
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

// Stored in the labels as an int in the "formato" property. Texto must stay first: a label without
// that property reads as 0, which has to mean plain text.
enum class FormatoDaImagem { Texto, Valor, Peso, Inteiro, Data };

// One value of the picture: the field of ClientDataSet_Ctrc, its caption and how it is formatted.
struct CampoDaImagem {
    const char *campo;
    // Must not be null, because montaImagem looks at the first character. A caption with no
    // characters gets no caption label.
    const char *legenda;
    FormatoDaImagem formato = FormatoDaImagem::Texto;
};

// The picture's blocks as on the printed form: each a titled frame of caption/value pairs.
struct BlocoDaImagem {
    // Becomes the object name of the frame, so a style sheet or findChild can reach it.
    const char *nome;
    const char *titulo;
    // The cell in the four-column grid of Panel_Imagem and the number of columns taken. The width
    // also decides how many caption/value pairs fit on a line of the block.
    int linha, coluna, colunas;
    QList<CampoDaImagem> campos;
};

// The layout table of the picture, built on the first call and kept from then on. Row 0, the left
// half of row 3 and row 5 are not used here because montaImagem places the logo, number, invoice,
// remarks and receipt blocks there. Each block needs at least one field, since montaImagem reads
// the first one without a test.
const QList<BlocoDaImagem> &blocosDaImagem()
{
    using F = FormatoDaImagem;
    static const QList<BlocoDaImagem> blocos = {
        {"RzPanel_Remetente", "REMETENTE", 1, 0, 2,
         {{"RazaoSocialRem", ""}, {"CnpjRemetente", "CNPJ"}, {"InscricaoRem", "I.E."}, {"EnderecoRem", ""}, {"NumeroRem", "Nº"},
          {"BairroRem", ""}, {"CidadeRem", ""}, {"UfRem", "UF"}, {"CepRem", "CEP"}}},
        {"RzPanel_Destinatario", "DESTINATÁRIO", 1, 2, 2,
         {{"RazaoSocialDes", ""}, {"CnpjDestinatario", "CNPJ"}, {"InscricaoDes", "I.E."}, {"EnderecoDes", ""}, {"NumeroDes", "Nº"},
          {"BairroDes", ""}, {"CidadeDes", ""}, {"UfDes", "UF"}, {"CepDes", "CEP"}}},
        {"RzPanel_Consignatario", "CONSIGNATÁRIO", 2, 0, 2,
         {{"RazaoSocialCon", ""}, {"CnpjConsignatario", "CNPJ"}, {"InscricaoCon", "I.E."}, {"EnderecoCon", ""}, {"NumeroCon", "Nº"},
          {"CidadeCon", ""}, {"UfCon", "UF"}}},
        {"RzPanel_Redespacho", "REDESPACHO", 2, 2, 2,
         {{"EmpresaRed", ""}, {"EnderecoRed", ""}, {"NumeroRed", "Nº"}, {"BairroRed", ""}, {"CidadeRed", ""}, {"UfRed", "UF"},
          {"CepRed", "CEP"}}},
        {"RzPanel_Natureza", "NATUREZA DA CARGA", 3, 2, 2,
         {{"Natureza", "Natureza"}, {"Especie", "Espécie"}, {"Volumes", "Volumes", F::Inteiro}, {"Peso", "Peso", F::Peso},
          {"PesoCubado", "Peso Cubado", F::Peso}, {"MetragemCubica", "M³", F::Peso}, {"ValorDaNota", "Valor", F::Valor}}},
        {"RzPanel_ComposicaoDoFrete", "COMPOSIÇÃO DO FRETE", 4, 0, 4,
         {{"CidadeLocalDeColeta", "Coleta"}, {"UfLocalDeColeta", "UF"}, {"CidadeLocalDeEntrega", "Entrega"},
          {"UfLocalDeEntrega", "UF"}, {"CidadeCalculadoDe", "Calculado de"}, {"UfCalculadoDE", "UF"},
          {"CidadeCalculadoAte", "Até"}, {"UfCalculadoAte", "UF"}, {"FretePeso", "Frete Peso", F::Valor},
          {"FreteValor", "Frete Valor", F::Valor}, {"FretePercentual", "Percentual", F::Valor},
          {"FretePesoExcedente", "Excedente", F::Valor}, {"FreteCat", "CAT", F::Valor}, {"FreteDespacho", "Despacho", F::Valor},
          {"FretePorNotaFiscal", "Por NF", F::Valor}, {"FreteTaxas", "Taxas", F::Valor}, {"FreteGris", "GRIS", F::Valor},
          {"FretePedagio", "Pedágio", F::Valor}, {"FreteSeguro", "Seguro", F::Valor}, {"FreteColeta", "Coleta", F::Valor},
          {"FreteEntrega", "Entrega", F::Valor}, {"FreteOutros", "Outros", F::Valor}, {"FreteAdeme", "ADEME", F::Valor},
          {"FreteBaseDeCalculo", "Base", F::Valor}, {"FreteAliquotaIcms", "% ICMS", F::Valor}, {"FreteIcms", "ICMS", F::Valor},
          {"FreteAliquotaIss", "% ISS", F::Valor}, {"FreteIss", "ISS", F::Valor}, {"FreteTotal", "TOTAL", F::Valor},
          {"Tabela", "Tabela"}, {"Vigencia", "Vigência"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"},
          {"DescricaoBloqueio", "Faturamento"}, {"Fatura", "Fatura"}, {"SerieDaFatura", "Série"}}},
    };
    return blocos;
}

// Makes a framed block whose layout is a QVBoxLayout. Callers reach that layout with a
// static_cast, so changing its type here would break them without a compile error.
QFrame *blocoPorNumero(QWidget *pai, const char *nome, const QString &titulo)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameShape(QFrame::Box);
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(1);
    // An untitled block, such as the logo or the number, gets no label at all, so no empty line is
    // left at its top.
    if (!titulo.isEmpty()) {
        auto *t = new QLabel(titulo, f);
        t->setStyleSheet(QStringLiteral("font-size: 7pt; color: #444;"));
        v->addWidget(t);
    }
    return f;
}

// Makes a value label whose text the user can mark with the mouse and copy.
QLabel *rotuloPorNumero(QWidget *pai, const QString &nome, bool negrito = false)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (negrito) {
        // font() gives a read-only reference, so the change is made on a copy and then set back.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Created without a parent; it gets one when the layout that holds it is placed on a panel. Both
// ends of a period start at the current date, so a period left alone begins and ends today.
QDateEdit *seletorPorNumero(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// largura is the greatest number of characters, not a width on the screen. The field has no parent
// until its layout is placed on a panel.
QLineEdit *campoPorNumero(const char *nome, int largura, bool maiusculas = false)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(largura);
    // textEdited is emitted for the user's typing only, not for setText, so the handler does not
    // call itself when it writes the capitals back.
    if (maiusculas)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            // setText moves the cursor to the end; without restoring the position, typing in the
            // middle of a name would jump after each letter.
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
    return e;
}

// The search button of a panel; Enter in its text searches too (teclaDaTela).
QPushButton *botaoDePesquisa(QLineEdit *, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("Pesquisar"));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    // The button never takes the focus, so after a click the cursor is still in the search text
    // and Enter there goes on working.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Reads a field of the current row as display text. A null set, a closed or empty one, an unknown
// field and a null value all give an empty string, so callers need no tests of their own. A null
// amount therefore shows nothing, while an amount of zero is formatted like any other number.
QString textoDoCampo(const data::ClientDataSet *ds, const QString &campo, FormatoDaImagem formato)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(campo);
    if (!f || f->isNull())
        return {};
    switch (formato) {
    case FormatoDaImagem::Valor:
        // The masks fix the decimals whatever the value holds: two for amounts here, three for
        // weights below.
        return text::formatFloat(u"###,##0.00", f->asFloat());
    case FormatoDaImagem::Peso:
        return text::formatFloat(u"###,##0.000", f->asFloat());
    case FormatoDaImagem::Inteiro:
        return QString::number(f->asInteger());
    case FormatoDaImagem::Data:
        return dataHoraDoCampo(f->asDateTime());
    case FormatoDaImagem::Texto:
        break;
    }
    return f->asString().trimmed();
}

} // namespace

// Prepares the settings of an operation screen with the three groups searched by number. The
// position in the list is the group's index and must match the keys in the captions: F3 is 0, F4
// is 1, F5 is 2, which is how teclaDaTela works it out.
ConfiguracaoPorNumero ConfiguracaoPorNumero::operacao(const QString &classe, const QString &legenda, const QStringList &titulos,
                                                      const QString &tituloDaOperacao)
{
    ConfiguracaoPorNumero c;
    c.classe = classe;
    c.legenda = legenda;
    const char *const legendas[] = {"F3-Conhecimento", "F4-Nota Fiscal", "F5-Controle"};
    // value(i) gives an empty title when titulos is shorter than three, and AtivaGrupo then leaves
    // the window title alone.
    for (int i = 0; i < 3; ++i)
        c.grupos.append({i, QString::fromUtf8(legendas[i]), titulos.value(i)});
    c.tituloDaOperacao = tituloDaOperacao;
    return c;
}

// Gives a writable reference to the group last remembered for a screen class. The table is static,
// so it outlives the screens and is shared by those with the same class name; a class not met
// before starts at 0. Assign or read at once: a later insertion of another class may move the
// entry.
int &TForm_CtrcPorNumero::GrupoAnterior(const QString &classe)
{
    static QHash<QString, int> anteriores;
    return anteriores[classe];
}

// The initialiser of m_operacional reads m_config and m_licenca, so the class has to declare those
// two before it. A query screen reuses the licence broker and so never asks for the operational
// connection.
TForm_CtrcPorNumero::TForm_CtrcPorNumero(ConfiguracaoPorNumero configuracao, remote::ConnectionBroker *licenca,
                                         remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_config(std::move(configuracao)), m_licenca(brokerPorNumero(licenca, true)),
      m_operacional(m_config.telaDeConsulta ? m_licenca : brokerPorNumero(operacional, false))
{
    // Drops one leading T from the class name to get the object name: "TForm_X" becomes "Form_X".
    QString nome = m_config.classe;
    if (nome.startsWith(QLatin1String("T")))
        nome.remove(0, 1);
    setObjectName(nome);
    setWindowTitle(m_config.legenda);
    // Closing deletes the screen, so it must be created with new, and a pointer to it is no longer
    // valid once it has been closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1300, 800);

    // The sets come before the widgets because the grids built in montaNavegacao are bound to
    // ClientDataSet_Ctrc and ClientDataSet_Nota.
    ClientDataSet_Ctrc = conjuntoPorNumero(this, "ClientDataSet_Ctrc", m_licenca, ProviderCtrcVantorel, nullptr);
    ClientDataSet_Nota = conjuntoPorNumero(this, "ClientDataSet_Nota", m_licenca, "DataSetProvider_Geral",
                                           m_config.telaDeConsulta ? consulta::NotasDaPesquisa : consulta::NotasDaPesquisaOperacao);
    ClientDataSet_Logo = conjuntoPorNumero(this, "ClientDataSet_Logo", m_licenca, "DataSetProvider_Geral", nullptr);
    ClientDataSet_EmissaoAlterada =
        conjuntoPorNumero(this, "ClientDataSet_EmissaoAlterada", m_licenca, "DataSetProvider_Geral", consulta::EmissaoAlterada);
    ClientDataSet_DadosAdicionais =
        conjuntoPorNumero(this, "ClientDataSet_DadosAdicionais", m_licenca, "DataSetProvider_Geral", consulta::DadosAdicionais);
    ClientDataSet_DadosAdicionaisNota =
        conjuntoPorNumero(this, "ClientDataSet_DadosAdicionaisNota", m_licenca, "DataSetProvider_Geral", consulta::DadosAdicionaisNota);
    // The one set on m_operacional; on a query screen that is the licence broker again.
    ClientDataSet_Geral = conjuntoPorNumero(this, "ClientDataSet_Geral", m_operacional, "DataSetProvider_Geral", nullptr);

    auto *raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    // The order matters: montaNavegacao creates the column and the layout to which montaBaixa
    // later adds its panel.
    montaNavegacao();
    raiz->addWidget(m_colunaDaPesquisa);
    montaImagem();
    raiz->addWidget(Panel_Imagem, 1);
    montaBaixa();

    // Choosing a row in any of the bill lists moves this set, and the picture follows. During a
    // search the handler stays quiet, as PesquisaConhecimento draws the first row itself.
    ClientDataSet_Ctrc->afterScroll = [this](data::ClientDataSet &) {
        if (!m_abrindo)
            MostraConhecimento();
    };
    // Moving in the invoice list searches the bill of the new row. The list is visible only when
    // an invoice number matched more than one row, so a single match does not search twice.
    ClientDataSet_Nota->afterScroll = [this](data::ClientDataSet &) {
        if (!m_abrindoNotas && Panel_MaisDeUmaNota->isVisible())
            PesquisaConhecimento();
    };

    // Not leaked: the constructor of the filter makes this screen its parent.
    new TeclasPorNumero(this);
    // Needs all the panels and labels to exist, which is why the three building methods run before
    // it.
    limpaImagem();
    Label_Empresa->setText(shell::Config().RazaoSocial.trimmed());
    abreLogo();
    // Comes last, since it hides the other panels, shows the first one and puts the focus in its
    // search text.
    AtivaGrupo(GrupoConhecimento);
}

TForm_CtrcPorNumero::~TForm_CtrcPorNumero() = default;

// Builds the left column: a button for each configured group, a search panel for the groups
// handled here, and below them the four result lists. All the panels start hidden; AtivaGrupo
// shows the one of the active group and mostraListas the lists.
void TForm_CtrcPorNumero::montaNavegacao()
{
    m_colunaDaPesquisa = new QWidget(this);
    m_colunaDaPesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    m_colunaDaPesquisa->setFixedWidth(270);
    m_layoutDaPesquisa = new QVBoxLayout(m_colunaDaPesquisa);
    m_layoutDaPesquisa->setContentsMargins(0, 0, 0, 0);
    dxNavBar_CtrcVantorel = new QFrame(m_colunaDaPesquisa);
    dxNavBar_CtrcVantorel->setObjectName(QStringLiteral("dxNavBar_CtrcVantorel"));
    dxNavBar_CtrcVantorel->setFrameShape(QFrame::StyledPanel);
    auto *barra = new QVBoxLayout(dxNavBar_CtrcVantorel);
    barra->setContentsMargins(2, 2, 2, 2);
    barra->setSpacing(2);
    m_layoutDaPesquisa->addWidget(dxNavBar_CtrcVantorel);

    // Reserves an entry for each index up to GrupoOutrasConsultas, so a panel can be stored by its
    // group number below. An entry left null means the group has no panel of this method.
    for (int i = 0; i <= GrupoOutrasConsultas; ++i)
        m_paineisDePesquisa.append(nullptr);

    // Makes an empty panel with a QVBoxLayout, which the cases below rely on when they cast the
    // layout.
    auto painel = [this](const char *nome) {
        auto *p = new QWidget(m_colunaDaPesquisa);
        p->setObjectName(QLatin1String(nome));
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
        return p;
    };
    // Makes a hidden two-column list of bills. All four lists show the same ClientDataSet_Ctrc and
    // differ just in their columns, so a click in any of them moves the set and redraws the
    // picture.
    auto listaDeCtrcs = [this, &painel](const char *nome, const char *grade, const QString &legenda1, const char *campo1,
                                        const QString &legenda2, const char *campo2) {
        QWidget *p = painel(nome);
        p->layout()->addWidget(shell::CriaGradeConsulta(
            p, ClientDataSet_Ctrc, {{QLatin1String(campo1), legenda1, 100, {}}, {QLatin1String(campo2), legenda2, 170, {}}},
            QLatin1String(grade)));
        p->hide();
        return p;
    };

    for (const GrupoDeNavegacao &g : std::as_const(m_config.grupos)) {
        auto *b = new QPushButton(g.legenda, dxNavBar_CtrcVantorel);
        // AtivaGrupo finds the button to check by this name, so both places must build it the same
        // way.
        b->setObjectName(QStringLiteral("dxNavBarGroup_%1").arg(g.indice));
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
        // The lambda outlives the loop, so it keeps a copy of the number and not a reference to g.
        const int indice = g.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] {
            // Remembered before AtivaGrupo replaces m_grupo; the other way round the new group
            // would be stored as the previous one.
            GrupoAnterior(m_config.classe) = m_grupo;
            AtivaGrupo(indice);
        });
        barra->addWidget(b);
        botoesDosGrupos.append(b);

        QWidget *p = nullptr;
        // -1 matches no case, so a group marked semPainel gets its button but no panel.
        switch (g.semPainel ? -1 : g.indice) {
        case GrupoConhecimento: {
            p = painel("Panel_PesquisaConhecimento");
            auto *h = new QHBoxLayout;
            h->addWidget(new QLabel(QStringLiteral("CTRC")));
            Edit_Conhecimento = campoPorNumero("Edit_Conhecimento", 12);
            h->addWidget(Edit_Conhecimento);
            QPushButton *b = botaoDePesquisa(Edit_Conhecimento, "SpeedButton_PesquisaConhecimento");
            h->addWidget(b);
            static_cast<QVBoxLayout *>(p->layout())->addLayout(h);
            connect(b, &QPushButton::clicked, this, &TForm_CtrcPorNumero::pesquisaPorNumero);
            Panel_PesquisaConhecimento = p;
            break;
        }
        case GrupoNotaFiscal: {
            p = painel("Panel_PesquisaNotaFiscal");
            auto *h = new QHBoxLayout;
            h->addWidget(new QLabel(QStringLiteral("Nota Fiscal")));
            Edit_NotaFiscal = campoPorNumero("Edit_NotaFiscal", 12);
            h->addWidget(Edit_NotaFiscal);
            QPushButton *b = botaoDePesquisa(Edit_NotaFiscal, "SpeedButton_PesquisaNotaFiscal");
            h->addWidget(b);
            connect(b, &QPushButton::clicked, this, &TForm_CtrcPorNumero::pesquisaPorNota);
            CheckBox_OitoDigitos = new QCheckBox(QString::fromUtf8("NF 8 DÍGITOS"));
            CheckBox_OitoDigitos->setObjectName(QStringLiteral("CheckBox_OitoDigitos"));
            CheckBox_OitoDigitos->setChecked(true);
            // Gives the focus back to the number, so the user can press Enter right after
            // switching the box.
            connect(CheckBox_OitoDigitos, &QCheckBox::clicked, this, [this] { Edit_NotaFiscal->setFocus(); });
            auto *v = static_cast<QVBoxLayout *>(p->layout());
            v->addLayout(h);
            v->addWidget(CheckBox_OitoDigitos);
            Panel_MaisDeUmaNota = new QWidget(p);
            Panel_MaisDeUmaNota->setObjectName(QStringLiteral("Panel_MaisDeUmaNota"));
            auto *lv = new QVBoxLayout(Panel_MaisDeUmaNota);
            lv->setContentsMargins(0, 0, 0, 0);
            DBGrid_Nota = shell::CriaGradeConsulta(Panel_MaisDeUmaNota, ClientDataSet_Nota,
                                                   {{QStringLiteral("Conhecimento"), QStringLiteral("CTRC"), 100, {}},
                                                    {QStringLiteral("RazaoSocial"), QStringLiteral("Remetente"), 170, {}}},
                                                   QStringLiteral("DBGrid_Nota"));
            lv->addWidget(DBGrid_Nota);
            // Shown by pesquisaPorNota when the number matched more than one invoice.
            Panel_MaisDeUmaNota->hide();
            v->addWidget(Panel_MaisDeUmaNota);
            Panel_PesquisaNotaFiscal = p;
            break;
        }
        case GrupoControle: {
            p = painel("Panel_PesquisaControle");
            auto *h = new QHBoxLayout;
            h->addWidget(new QLabel(QStringLiteral("Controle")));
            Edit_Controle = campoPorNumero("Edit_Controle", 12);
            h->addWidget(Edit_Controle);
            QPushButton *b = botaoDePesquisa(Edit_Controle, "SpeedButton_PesquisaControle");
            h->addWidget(b);
            static_cast<QVBoxLayout *>(p->layout())->addLayout(h);
            connect(b, &QPushButton::clicked, this, &TForm_CtrcPorNumero::pesquisaPorControle);
            Panel_PesquisaControle = p;
            break;
        }
        // Sender and recipient have the same panel; rem chooses the names, the caption, the slot
        // and, at the end, which members receive the widgets.
        case GrupoRemetente:
        case GrupoDestinatario: {
            const bool rem = g.indice == GrupoRemetente;
            p = painel(rem ? "Panel_PesquisaRemetente" : "Panel_PesquisaDestinatario");
            auto *v = static_cast<QVBoxLayout *>(p->layout());
            v->addWidget(new QLabel(rem ? QStringLiteral("Remetente") : QString::fromUtf8("Destinatário")));
            // Up to 60 characters, turned into capitals while typing.
            QLineEdit *nome = campoPorNumero(rem ? "Edit_Remetente" : "Edit_Destinatario", 60, true);
            v->addWidget(nome);
            auto *h = new QHBoxLayout;
            QDateEdit *ini = seletorPorNumero(rem ? "DateTimePicker_RemetenteInicial" : "DateTimePicker_DestinatarioInicial");
            QDateEdit *fim = seletorPorNumero(rem ? "DateTimePicker_RemetenteFinal" : "DateTimePicker_DestinatarioFinal");
            h->addWidget(ini);
            h->addWidget(new QLabel(QString::fromUtf8("até")));
            h->addWidget(fim);
            v->addLayout(h);
            auto *especial = new QCheckBox(QStringLiteral("ESPECIAL"));
            especial->setObjectName(QLatin1String(rem ? "CheckBox_EspecialRemetente" : "CheckBox_EspecialDestinatario"));
            auto *he = new QHBoxLayout;
            he->addWidget(especial);
            he->addStretch();
            QPushButton *b = botaoDePesquisa(nome, rem ? "SpeedButton_PesquisaRemetente" : "SpeedButton_PesquisaDestinatario");
            he->addWidget(b);
            v->addLayout(he);
            connect(b, &QPushButton::clicked, this,
                    rem ? &TForm_CtrcPorNumero::pesquisaPorRemetente : &TForm_CtrcPorNumero::pesquisaPorDestinatario);
            if (rem) {
                Edit_Remetente = nome, DateTimePicker_RemetenteInicial = ini, DateTimePicker_RemetenteFinal = fim;
                CheckBox_EspecialRemetente = especial, Panel_PesquisaRemetente = p;
            } else {
                Edit_Destinatario = nome, DateTimePicker_DestinatarioInicial = ini, DateTimePicker_DestinatarioFinal = fim;
                CheckBox_EspecialDestinatario = especial, Panel_PesquisaDestinatario = p;
            }
            break;
        }
        default:
            break;   // print, e-mail and other queries are the query screen's own panels
        }
        // Groups that fell to the default keep their null entry, which AtivaGrupo skips.
        if (p) {
            p->hide();
            m_layoutDaPesquisa->addWidget(p);
            m_paineisDePesquisa[g.indice] = p;
        }
    }

    Panel_MaisDeUmCtrc = listaDeCtrcs("Panel_MaisDeUmCtrc", "DBGrid_MaisDeUmCtrc", QStringLiteral("CTRC"), "Conhecimento",
                                      QStringLiteral("Remetente"), "RazaoSocialRem");
    Panel_MaisDeUmControle = listaDeCtrcs("Panel_MaisDeUmControle", "DBGrid_MaisDeUmControle", QStringLiteral("Controle"), "Controle",
                                          QStringLiteral("Remetente"), "RazaoSocialRem");
    Panel_MaisDeUmRemetente = listaDeCtrcs("Panel_MaisDeUmRemetente", "DBGrid_MaisDeUmRemetente", QStringLiteral("CTRC"), "Conhecimento",
                                           QStringLiteral("Remetente"), "RazaoSocialRem");
    Panel_MaisDeUmDestinatario = listaDeCtrcs("Panel_MaisDeUmDestinatario", "DBGrid_MaisDeUmDestinatario", QStringLiteral("CTRC"),
                                              "Conhecimento", QString::fromUtf8("Destinatário"), "RazaoSocialDes");
    // Added after the search panels, so a list appears under the text that was searched. The
    // stretch of 1 lets the visible list take the height left in the column.
    for (QWidget *p : {Panel_MaisDeUmCtrc, Panel_MaisDeUmControle, Panel_MaisDeUmRemetente, Panel_MaisDeUmDestinatario})
        m_layoutDaPesquisa->addWidget(p, 1);
}

// Builds the picture on a grid of four columns. A label that shows a plain field carries the field
// name in its "campo" property and is added to m_camposDaImagem; MostraConhecimento fills and
// limpaImagem clears that list without knowing the single fields. Labels with a worked-out text,
// such as the number or the delivery day, are members filled one by one.
void TForm_CtrcPorNumero::montaImagem()
{
    Panel_Imagem = new QFrame(this);
    Panel_Imagem->setObjectName(QStringLiteral("Panel_Imagem"));
    Panel_Imagem->setFrameShape(QFrame::Box);
    Panel_Imagem->setStyleSheet(QStringLiteral("#Panel_Imagem { background: white; }"));
    auto *g = new QGridLayout(Panel_Imagem);
    g->setSpacing(3);

    // logo and issuing branch
    QFrame *logo = blocoPorNumero(Panel_Imagem, "RzPanel_LogoEmpresa", {});
    auto *lh = new QHBoxLayout;
    Image_Logo = rotuloPorNumero(logo, QStringLiteral("Image_Logo"));
    Image_Logo->setFixedSize(90, 60);
    // The logo is stretched to the fixed 90 by 60, whatever its own proportions.
    Image_Logo->setScaledContents(true);
    lh->addWidget(Image_Logo);
    auto *lv = new QVBoxLayout;
    Label_Empresa = rotuloPorNumero(logo, QStringLiteral("Label_Empresa"), true);
    lv->addWidget(Label_Empresa);
    // Each string is one line of the branch heading, with the field names parted by a space.
    for (const char *linha : {"TipoDeEnderecoFilial EnderecoFilial NumeroFilial", "BairroFilial CidadeFilial UfFilial CepFilial",
                              "FoneFilial FaxFilial CnpjFilial"}) {
        auto *h = new QHBoxLayout;
        for (const QString &campo : QString::fromLatin1(linha).split(u' ')) {
            QLabel *l = rotuloPorNumero(logo, QStringLiteral("DBText_") + campo);
            l->setProperty("campo", campo);
            m_camposDaImagem.append(l);
            h->addWidget(l);
        }
        h->addStretch();
        lv->addLayout(h);
    }
    lh->addLayout(lv, 1);
    static_cast<QVBoxLayout *>(logo->layout())->addLayout(lh);
    g->addWidget(logo, 0, 0, 1, 3);

    // number block with the freight-type boxes
    QFrame *numero = blocoPorNumero(Panel_Imagem, "RzPanel_NumeroCtrc", {});
    auto *nv = static_cast<QVBoxLayout *>(numero->layout());
    Label_Transporte = rotuloPorNumero(numero, QStringLiteral("Label_Transporte"), true);
    nv->addWidget(Label_Transporte);
    auto *nh = new QHBoxLayout;
    Label_Sigla = rotuloPorNumero(numero, QStringLiteral("Label_Sigla"), true);
    Label_Conhecimento = rotuloPorNumero(numero, QStringLiteral("Label_Conhecimento"), true);
    QFont grande = Label_Conhecimento->font();
    grande.setPointSize(grande.pointSize() + 4);
    Label_Conhecimento->setFont(grande);
    Label_Conhecimento->setStyleSheet(QStringLiteral("color: #b00000;"));
    nh->addWidget(Label_Sigla);
    nh->addWidget(Label_Conhecimento);
    nh->addStretch();
    nv->addLayout(nh);
    auto *nd = new QGridLayout;
    // Field and caption of each line in the number block; the fields go into m_camposDaImagem like
    // those of the table.
    const std::pair<const char *, const char *> dadosDoNumero[] = {{"SerieDoConhecimento", "Série"},
                                                                   {"Cfop", "CFOP"},
                                                                   {"DataDeEmissao", "Emissão"},
                                                                   {"CidadeFilial", "Local"}};
    int linhaDoNumero = 0;
    for (const auto &[campo, legenda] : dadosDoNumero) {
        nd->addWidget(new QLabel(QString::fromUtf8(legenda), numero), linhaDoNumero, 0);
        // CidadeFilial also appears in the branch heading; the suffix keeps the object names of
        // the two labels apart.
        QLabel *l = rotuloPorNumero(numero, QStringLiteral("DBText_%1_Numero").arg(QLatin1String(campo)));
        l->setProperty("campo", QLatin1String(campo));
        // The view compares the characters, whereas == on the bare pointers would compare
        // addresses. The other fields get 0, which is Texto.
        l->setProperty("formato", QByteArrayView(campo) == "DataDeEmissao" ? int(FormatoDaImagem::Data) : 0);
        m_camposDaImagem.append(l);
        nd->addWidget(l, linhaDoNumero++, 1);
    }
    nv->addLayout(nd);
    m_caixasCifFob = new QWidget(numero);
    m_caixasCifFob->setObjectName(QStringLiteral("Panel_CifFob"));
    // Fixed, because the boxes and the marker inside are placed by coordinates and not by a
    // layout.
    m_caixasCifFob->setFixedSize(220, 22);
    // x is where the marker stands; the box starts 4 to the left and is 34 wide. So CIF covers 90
    // to 124, FOB 131 to 165 and CON 174 to 208, all inside the 220 of the panel.
    for (const auto &[texto, x] : {std::pair<const char *, int>{"CIF", 94}, {"FOB", 135}, {"CON", 178}}) {
        auto *caixa = new QLabel(QLatin1String(texto), m_caixasCifFob);
        caixa->setFrameShape(QFrame::Box);
        caixa->setAlignment(Qt::AlignCenter);
        caixa->setGeometry(x - 4, 2, 34, 18);
    }
    m_caixasCifFob->findChildren<QLabel *>();   // the boxes are drawn under the marker
    // Created after the boxes, so it is drawn above them. MostraConhecimento changes its x only
    // and keeps the height given here.
    Label_X = new QLabel(QStringLiteral("X"), m_caixasCifFob);
    Label_X->setObjectName(QStringLiteral("Label_X"));
    Label_X->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label_X->setGeometry(94, 3, 12, 16);
    nv->addWidget(m_caixasCifFob);
    g->addWidget(numero, 0, 3);

    for (const BlocoDaImagem &b : blocosDaImagem()) {
        QFrame *f = blocoPorNumero(Panel_Imagem, b.nome, QString::fromUtf8(b.titulo));
        auto *grade = new QGridLayout;
        grade->setHorizontalSpacing(6);
        grade->setVerticalSpacing(0);
        // Caption/value pairs on a line: four in a block over the full width, two in the
        // half-width ones.
        const int porLinha = b.colunas >= 4 ? 4 : 2;
        // a party's name takes the whole first line
        const int inteira = *b.campos.first().legenda ? 0 : 1;
        for (int i = 0; i < b.campos.size(); ++i) {
            const CampoDaImagem &c = b.campos[i];
            const int n = i - inteira;
            const int linha = i < inteira ? 0 : inteira + n / porLinha, coluna = i < inteira ? 0 : (n % porLinha) * 2;
            if (*c.legenda) {
                auto *legenda = new QLabel(QString::fromUtf8(c.legenda), f);
                legenda->setStyleSheet(QStringLiteral("color: #555;"));
                grade->addWidget(legenda, linha, coluna);
            }
            QLabel *l = rotuloPorNumero(f, QStringLiteral("DBText_") + QLatin1String(c.campo));
            // the picture's columns share the width; a long value is cut, as on the printed form
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            l->setProperty("campo", QLatin1String(c.campo));
            l->setProperty("formato", int(c.formato));
            m_camposDaImagem.append(l);
            // The full-line value spans the caption and value columns of all the pairs.
            if (i < inteira)
                grade->addWidget(l, linha, 0, 1, porLinha * 2);
            else
                grade->addWidget(l, linha, coluna + 1);
        }
        // Stretches the value columns 1, 3 and so on; the caption columns between them stay as
        // wide as their text.
        for (int k = 0; k < porLinha; ++k)
            grade->setColumnStretch(k * 2 + 1, 1);
        static_cast<QVBoxLayout *>(f->layout())->addLayout(grade);
        g->addWidget(f, b.linha, b.coluna, 1, b.colunas);
    }

    // Fills the left half of row 3, beside the block of the goods.
    QFrame *notas = blocoPorNumero(Panel_Imagem, "RzPanel_NotasFiscais", QStringLiteral("NOTAS FISCAIS"));
    Memo_CtrcNf = new QPlainTextEdit(notas);
    Memo_CtrcNf->setObjectName(QStringLiteral("Memo_CtrcNf"));
    Memo_CtrcNf->setReadOnly(true);
    QFont fixa(QStringLiteral("Monospace"));
    // If the machine has no font of that name, the hint asks Qt for another typewriter face, so
    // characters keep one width.
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setPointSize(8);
    Memo_CtrcNf->setFont(fixa);
    Memo_CtrcNf->setMinimumHeight(70);
    // An invoice line is never broken; a long one is scrolled sideways.
    Memo_CtrcNf->setLineWrapMode(QPlainTextEdit::NoWrap);
    notas->layout()->addWidget(Memo_CtrcNf);
    g->addWidget(notas, 3, 0, 1, 2);

    QFrame *obs = blocoPorNumero(Panel_Imagem, "RzPanel_Obs", QString::fromUtf8("OBSERVAÇÕES"));
    Memo_CtrcObs = new QPlainTextEdit(obs);
    Memo_CtrcObs->setObjectName(QStringLiteral("Memo_CtrcObs"));
    Memo_CtrcObs->setReadOnly(true);
    Memo_CtrcObs->setMinimumHeight(70);
    obs->layout()->addWidget(Memo_CtrcObs);
    g->addWidget(obs, 5, 0, 1, 3);

    QFrame *recibo = blocoPorNumero(Panel_Imagem, "RzPanel_Recebimento", QStringLiteral("RECEBIMENTO"));
    auto *rg = new QGridLayout;
    const std::pair<const char *, const char *> dadosDoRecibo[] = {
        {"DescricaoServico", "Serviço"}, {"FilialLancamento", "Filial"}, {"Controle", "Controle"}};
    int linhaDoRecibo = 0;
    for (const auto &[campo, legenda] : dadosDoRecibo) {
        rg->addWidget(new QLabel(QString::fromUtf8(legenda), recibo), linhaDoRecibo, 0, 1, 2);
        QLabel *l = rotuloPorNumero(recibo, QStringLiteral("DBText_") + QLatin1String(campo));
        // No "formato" is set here, so these values are read as Texto.
        l->setProperty("campo", QLatin1String(campo));
        m_camposDaImagem.append(l);
        rg->addWidget(l, linhaDoRecibo++, 2, 1, 2);
    }
    rg->addWidget(new QLabel(QStringLiteral("Destino"), recibo), linhaDoRecibo, 0, 1, 2);
    // Not in m_camposDaImagem: its text comes from ClientDataSet_DadosAdicionais and is set in
    // mostraObservacoes.
    Label_FilialDestino = rotuloPorNumero(recibo, QStringLiteral("Label_FilialDestino"));
    rg->addWidget(Label_FilialDestino, linhaDoRecibo++, 2, 1, 2);
    // This caption takes one column, unlike the two of the lines above, to leave three for day,
    // month and year.
    rg->addWidget(new QLabel(QStringLiteral("Entrega"), recibo), linhaDoRecibo, 0);
    Label_Dia = rotuloPorNumero(recibo, QStringLiteral("Label_Dia"), true);
    Label_Mes = rotuloPorNumero(recibo, QStringLiteral("Label_Mes"), true);
    Label_Ano = rotuloPorNumero(recibo, QStringLiteral("Label_Ano"), true);
    rg->addWidget(Label_Dia, linhaDoRecibo, 1);
    rg->addWidget(Label_Mes, linhaDoRecibo, 2);
    rg->addWidget(Label_Ano, linhaDoRecibo, 3);
    static_cast<QVBoxLayout *>(recibo->layout())->addLayout(rg);
    g->addWidget(recibo, 5, 3);
    // Row 6 holds nothing; it takes the spare height and so keeps the blocks together at the top.
    g->setRowStretch(6, 1);
    for (int coluna = 0; coluna < 4; ++coluna)
        g->setColumnStretch(coluna, 1);

    // Belongs to the picture but to no layout, so it floats over the blocks at a fixed place.
    // MostraConhecimento raises it when a cancelled bill is shown.
    RzPanel_Cancelado = new QLabel(QStringLiteral("CANCELADO"), Panel_Imagem);
    RzPanel_Cancelado->setObjectName(QStringLiteral("RzPanel_Cancelado"));
    RzPanel_Cancelado->setAlignment(Qt::AlignCenter);
    RzPanel_Cancelado->setStyleSheet(
        QStringLiteral("background: #d00000; color: white; font-size: 22pt; font-weight: bold; border: 2px solid black;"));
    RzPanel_Cancelado->setGeometry(260, 200, 320, 60);
    RzPanel_Cancelado->hide();
}

// Builds the operation panel at the foot of the search column. It exists on a query screen too,
// where it simply stays hidden by the code here. montaNavegacao must have run, as it provides the
// parent and the layout.
void TForm_CtrcPorNumero::montaBaixa()
{
    Panel_Baixa = new QFrame(m_colunaDaPesquisa);
    Panel_Baixa->setObjectName(QStringLiteral("Panel_Baixa"));
    Panel_Baixa->setFrameShape(QFrame::Box);
    auto *v = new QVBoxLayout(Panel_Baixa);
    v->setContentsMargins(4, 2, 4, 4);
    auto *titulo = new QHBoxLayout;
    Label_TituloDaBaixa = new QLabel(m_config.tituloDaOperacao, Panel_Baixa);
    Label_TituloDaBaixa->setObjectName(QStringLiteral("Label_TituloDaBaixa"));
    Label_TituloDaBaixa->setStyleSheet(QStringLiteral("background: #1f4e8c; color: white; font-weight: bold; padding: 2px;"));
    titulo->addWidget(Label_TituloDaBaixa, 1);
    SpeedButton_FechaBaixa = new QToolButton(Panel_Baixa);
    SpeedButton_FechaBaixa->setObjectName(QStringLiteral("SpeedButton_FechaBaixa"));
    SpeedButton_FechaBaixa->setText(QStringLiteral("X"));
    SpeedButton_FechaBaixa->setToolTip(QStringLiteral("Clique aqui para Fechar este Item"));
    // Only hides the panel; the bill stays loaded and shown.
    connect(SpeedButton_FechaBaixa, &QToolButton::clicked, Panel_Baixa, &QWidget::hide);
    titulo->addWidget(SpeedButton_FechaBaixa);
    v->addLayout(titulo);
    // Starts empty, between the title and the button.
    m_layoutDaOperacao = new QVBoxLayout;
    v->addLayout(m_layoutDaOperacao);
    RzBitBtn_Baixar = new QPushButton(m_config.legendaDoBotao, Panel_Baixa);
    RzBitBtn_Baixar->setObjectName(QStringLiteral("RzBitBtn_Baixar"));
    RzBitBtn_Baixar->setToolTip(m_config.dicaDoBotao);
    RzBitBtn_Baixar->setAutoDefault(false);
    v->addWidget(RzBitBtn_Baixar);
    Panel_Baixa->hide();
    m_layoutDaPesquisa->addWidget(Panel_Baixa);
    // Closes the column; a widget added to this layout later would land below the stretch.
    m_layoutDaPesquisa->addStretch();
}

QWidget *TForm_CtrcPorNumero::painelDaPesquisa() const { return m_colunaDaPesquisa; }

// Loads the logo once, when the screen is built. Operations and most query installations fetch the
// one of company "01"; where the logo depends on the branch, "01" and "02" are both fetched and
// MostraConhecimento picks the row for each bill.
void TForm_CtrcPorNumero::abreLogo()
{
    const shell::TConfig &c = shell::Config();
    // The set is closed before its statement and parameters are replaced.
    ClientDataSet_Logo->close();
    if (!m_config.telaDeConsulta) {
        ClientDataSet_Logo->setCommandText(QString::fromUtf8(consulta::LogoDaOperacao));
        ClientDataSet_Logo->setParam(QStringLiteral("Empresa"), QStringLiteral("01"));
    } else if (instalacao::logoPorFilial(c.NomeFantasia)) {
        ClientDataSet_Logo->setCommandText(QString::fromUtf8(consulta::LogoDuasEmpresas));
        ClientDataSet_Logo->setParam(QStringLiteral("Empresa01"), QStringLiteral("01"));
        ClientDataSet_Logo->setParam(QStringLiteral("Empresa02"), QStringLiteral("02"));
    } else {
        ClientDataSet_Logo->setCommandText(QString::fromUtf8(consulta::LogoUmaEmpresa));
        ClientDataSet_Logo->setParam(QStringLiteral("Empresa"), QStringLiteral("01"));
    }
    try {
        ClientDataSet_Logo->open();
    } catch (const std::exception &) {
        return;   // a picture without its logo still shows the bill
    }
    // No row, a null field or bytes that are not a readable image leave Image_Logo as it was.
    const data::Field *f = ClientDataSet_Logo->isEmpty() ? nullptr : ClientDataSet_Logo->findField(QStringLiteral("LogoTipo"));
    QPixmap p;
    if (f && !f->isNull() && p.loadFromData(f->asBytes()))
        Image_Logo->setPixmap(p);
}

// Gives the search text of a group, or null for a group without one. FocaPesquisa and teclaDaTela
// both depend on that null to do nothing.
QLineEdit *TForm_CtrcPorNumero::campoDoGrupo(int indice) const
{
    switch (indice) {
    case GrupoConhecimento: return Edit_Conhecimento;
    case GrupoNotaFiscal: return Edit_NotaFiscal;
    case GrupoControle: return Edit_Controle;
    case GrupoRemetente: return Edit_Remetente;
    case GrupoDestinatario: return Edit_Destinatario;
    default: return nullptr;
    }
}

// Makes a group the active one: m_grupo, the visible panel, the checked button, the title and the
// focus. It starts no search, and the bill on the screen stays. Callers store the old group in
// GrupoAnterior first if they want it remembered.
void TForm_CtrcPorNumero::AtivaGrupo(int indice)
{
    const GrupoDeNavegacao *grupo = nullptr;
    for (const GrupoDeNavegacao &g : std::as_const(m_config.grupos))
        if (g.indice == indice)
            grupo = &g;
    // Leaves before anything has changed, so a function key without a group on this screen keeps
    // the current one active.
    if (!grupo)
        return;   // a group this screen lacks
    m_grupo = indice;
    for (QWidget *p : std::as_const(m_paineisDePesquisa))
        if (p)
            p->hide();
    // An operation opened for the last bill does not stay open while another search is prepared.
    if (!m_config.telaDeConsulta)
        Panel_Baixa->hide();
    // value() gives null for an index outside the list, where [] would not be allowed.
    if (QWidget *p = m_paineisDePesquisa.value(indice))
        p->show();
    // Sets each button anew. A click on the active group's button has just unchecked it, and this
    // checks it again.
    for (QPushButton *b : std::as_const(botoesDosGrupos))
        b->setChecked(b->objectName() == QStringLiteral("dxNavBarGroup_%1").arg(indice));
    // Without a title of its own, the group leaves the window title as it is.
    if (!grupo->titulo.isEmpty())
        setWindowTitle(grupo->titulo);
    if (indice != GrupoOutrasConsultas)
        FocaPesquisa();
}

// Selects the whole text as well, so the next number typed replaces the old one.
void TForm_CtrcPorNumero::FocaPesquisa()
{
    if (QLineEdit *e = campoDoGrupo(m_grupo)) {
        e->setFocus();
        e->selectAll();
    }
}

// Leaves the picture alone on the screen by hiding the search column. Each call needs a later
// RestauraImagem, or the user has no way to search.
void TForm_CtrcPorNumero::PreparaImagem()
{
    m_colunaDaPesquisa->hide();
}

void TForm_CtrcPorNumero::RestauraImagem()
{
    m_colunaDaPesquisa->show();
}

// Trimmed text of a field of the current bill, empty when no bill is open or the field is missing
// or null.
QString TForm_CtrcPorNumero::valorDoCtrc(const char *campo) const
{
    return textoDoCampo(ClientDataSet_Ctrc, QLatin1String(campo), FormatoDaImagem::Texto);
}

// Creates a further set owned by the screen. It has no command text yet, so the caller sets one
// before opening it if the provider needs it.
data::ClientDataSet *TForm_CtrcPorNumero::conjuntoDaTela(const char *nome, remote::ConnectionBroker *broker, const char *provider)
{
    return conjuntoPorNumero(this, nome, broker, provider, nullptr);
}

// Writes the heading of the current bill into labels that belong to the caller; none of the five
// may be null. Sigla and number are worked out as in MostraConhecimento, so both places show the
// same.
void TForm_CtrcPorNumero::mostraCabecalhoDoCtrc(QLabel *sigla, QLabel *empresa, QLabel *numero, QLabel *entregue,
                                                QLabel *cifFob) const
{
    sigla->setText(valorDoCtrc("Sigla").left(3));
    empresa->setText(shell::Config().RazaoSocial.trimmed());
    numero->setText(numeroDoQuadro(valorDoCtrc("SituacaoDaImpressaoDoCtrc"), valorDoCtrc("Conhecimento")));
    const data::Field *entrega = ClientDataSet_Ctrc->findField(QStringLiteral("DataDeEntrega"));
    const bool foiEntregue = entrega && !entrega->isNull();
    // Both hidden and emptied for a bill not delivered, so no date of an earlier bill is left in
    // the label.
    entregue->setVisible(foiEntregue);
    entregue->setText(foiEntregue ? QStringLiteral("CONHECIMENTO ENTREGUE EM ") +
                                        entrega->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                                  : QString());
    cifFob->setText(valorDoCtrc("CifFob").trimmed());
}

// Checks the number before searching. Blank text and text that numeroDigitado refuses have
// separate messages, and neither reaches the server.
void TForm_CtrcPorNumero::pesquisaPorNumero()
{
    if (Edit_Conhecimento->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8("Digite o Número do Conhecimento a ser Pesquisado..."));
        Edit_Conhecimento->setFocus();
        return;
    }
    const std::optional<QString> n = numeroDigitado(Edit_Conhecimento->text(), LarguraDoNumero);
    if (!n) {
        ui::showMessage(QString::fromUtf8("Utilize apenas Números para este Campo..."));
        Edit_Conhecimento->setFocus();
        return;
    }
    // Written back because PesquisaConhecimento takes no argument: it reads the number from this
    // field.
    Edit_Conhecimento->setText(*n);
    PesquisaConhecimento();
}

// Searches in two stages: the invoices with this number first, then the bill of the current
// invoice row. With the box for eight digits unchecked, the text goes to the query exactly as
// typed.
void TForm_CtrcPorNumero::pesquisaPorNota()
{
    Panel_MaisDeUmaNota->hide();
    if (CheckBox_OitoDigitos->isChecked()) {
        const std::optional<QString> n = numeroDigitado(Edit_NotaFiscal->text(), LarguraDoNumero);
        if (!n) {
            ui::showMessage(QString::fromUtf8("Utilize apenas Números para este Campo..."));
            Edit_NotaFiscal->setFocus();
            return;
        }
        Edit_NotaFiscal->setText(*n);
    }
    // Opening the set moves its cursor; the flag stops the afterScroll handler from starting a
    // search before the rows are counted here.
    m_abrindoNotas = true;
    ClientDataSet_Nota->close();
    // the query screen's purchase-order keys fill the same list with a statement of their own
    ClientDataSet_Nota->params().clear();
    ClientDataSet_Nota->setCommandText(
        QString::fromUtf8(m_config.telaDeConsulta ? consulta::NotasDaPesquisa : consulta::NotasDaPesquisaOperacao));
    ClientDataSet_Nota->setParam(QStringLiteral("NotaFiscal"), Edit_NotaFiscal->text());
    try {
        ClientDataSet_Nota->open();
    } catch (...) {
        // Without this reset a failed query would leave the invoice list deaf to row changes.
        m_abrindoNotas = false;
        throw;
    }
    m_abrindoNotas = false;
    const int linhas = ClientDataSet_Nota->recordCount();
    if (linhas == 0) {
        ui::showMessage(QString::fromUtf8("Nota Fiscal não Cadastrada..."));
        Edit_NotaFiscal->setFocus();
        return;
    }
    // Several bills may carry the same invoice number. The list offers them all, while the search
    // below already shows the bill of the current row.
    if (linhas > 1)
        Panel_MaisDeUmaNota->show();
    PesquisaConhecimento();
}

// Works like the search by number, but with the width of the control number. The normalised text
// goes back into the field, where PesquisaConhecimento reads it.
void TForm_CtrcPorNumero::pesquisaPorControle()
{
    const std::optional<QString> n = numeroDigitado(Edit_Controle->text(), LarguraDoControle);
    if (!n) {
        ui::showMessage(QString::fromUtf8("Utilize apenas Números para este Campo..."));
        Edit_Controle->setFocus();
        return;
    }
    Edit_Controle->setText(*n);
    PesquisaConhecimento();
}

// Checks only that something was typed; the period and the ESPECIAL box are read later, in
// PesquisaConhecimento.
void TForm_CtrcPorNumero::pesquisaPorRemetente()
{
    if (Edit_Remetente->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8(
            "Você precisa Digitar o nome da Razão Social ou pelo menos as Iniciais do Remetente"));
        Edit_Remetente->setFocus();
        return;
    }
    PesquisaConhecimento();
}

// The recipient's counterpart of pesquisaPorRemetente, with the same single check.
void TForm_CtrcPorNumero::pesquisaPorDestinatario()
{
    if (Edit_Destinatario->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8(
            "Você precisa Digitar o nome da Razão Social ou pelo menos as Iniciais do Destinatário"));
        Edit_Destinatario->setFocus();
        return;
    }
    PesquisaConhecimento();
}

// Runs the search of the active group from what its fields hold now, so the calling method must
// have checked and normalised them. The five arguments go by position: the kind, two or three
// criteria filled up with empty strings, and a flag that only the sender and recipient searches
// can set.
void TForm_CtrcPorNumero::PesquisaConhecimento()
{
    remote::Args args;
    switch (m_grupo) {
    case GrupoConhecimento:
        args = {"CTRC", Edit_Conhecimento->text(), filtroDeOrigem(), "", false};
        break;
    case GrupoNotaFiscal:
        // Sends the branch and control number of the current invoice row, not the invoice number
        // that was typed; pesquisaPorNota must have opened that set before.
        args = {"NF", textoDoCampo(ClientDataSet_Nota, QStringLiteral("FilialLancamento"), FormatoDaImagem::Texto),
                textoDoCampo(ClientDataSet_Nota, QStringLiteral("Controle"), FormatoDaImagem::Texto), "", false};
        break;
    case GrupoControle:
        args = {"CONTROLE", Edit_Controle->text(), "", "", false};
        break;
    case GrupoRemetente:
        args = {"REM", Edit_Remetente->text(), DateTimePicker_RemetenteInicial->date(), DateTimePicker_RemetenteFinal->date(),
                CheckBox_EspecialRemetente->isChecked()};
        break;
    case GrupoDestinatario:
        args = {"DES", Edit_Destinatario->text(), DateTimePicker_DestinatarioInicial->date(),
                DateTimePicker_DestinatarioFinal->date(), CheckBox_EspecialDestinatario->isChecked()};
        break;
    // A group without a search leaves here, before the result on the screen is closed.
    default:
        return;
    }

    // step 1: the server's query, opened under the wait window
    m_abrindo = true;
    // The old result goes first, so the later open fetches the rows of this search.
    ClientDataSet_Ctrc->close();
    AntesDaPesquisa();
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Conhecimentos..."));
    // What the previous bill allowed is withdrawn; on a query screen MostraConhecimento sets it
    // again from the new bill.
    m_gruposLiberados.clear();
    try {
        // Must come before open: the set carries no command text from this code, and the criteria
        // travel in this call alone. Both go through the same broker.
        m_licenca->appServer().call(QStringLiteral("ConsultaCtrcVantorel"), args);
        ClientDataSet_Ctrc->open();
    } catch (...) {
        // The flag and the wait window are undone before the error goes on. Otherwise the window
        // would stay open and row changes would no longer redraw the picture.
        m_abrindo = false;
        shell::FechaProcessa();
        throw;   // errors of the server in a search are the application's to show
    }
    const int linhas = ClientDataSet_Ctrc->recordCount();
    shell::FechaProcessa();
    if (linhas == 0)
        limpaImagem();
    else
        MostraConhecimento();   // the first row, without the gate: the search runs it once, below
    m_abrindo = false;

    // step 2: the several-rows lists
    if (m_grupo == GrupoConhecimento && linhas > 1) {
        // Without listaDoGrupoZeroSegue the search ends here when a number has several bills. The
        // first one is shown, but the operation is not released; choosing another row calls
        // MostraConhecimento from afterScroll, and that releases it.
        mostraListas(linhas);
        if (!m_config.listaDoGrupoZeroSegue)
            return;
    } else {
        // The other groups go on to step 3 even with several rows, so the first bill counts as the
        // chosen one.
        mostraListas(linhas);
    }

    // step 3: messages, focus and the gate
    const bool lista = Panel_MaisDeUmCtrc->isVisible() || Panel_MaisDeUmControle->isVisible() ||
                       Panel_MaisDeUmRemetente->isVisible() || Panel_MaisDeUmDestinatario->isVisible();
    if (linhas == 0 && (!lista || m_config.listaDoGrupoZeroSegue)) {
        switch (m_grupo) {
        case GrupoConhecimento: ui::showMessage(QString::fromUtf8("Conhecimento de Transporte não Cadastrado...")); break;
        case GrupoControle: ui::showMessage(QString::fromUtf8("Controle não Cadastrado...")); break;
        case GrupoRemetente:
        case GrupoDestinatario:
            ui::showMessage(QString::fromUtf8("O Sistema não pode Localizar nenhum Conhecimento para os Dados Informados..."));
            break;
        // An invoice search ends here without a message; pesquisaPorNota tells of an unknown
        // invoice before this method is reached.
        default: break;
        }
    }
    FocaPesquisa();
    // The one release of the operation for this search: m_abrindo kept MostraConhecimento from
    // doing it above. With no rows there is nothing to release.
    if (!m_config.telaDeConsulta && linhas > 0)
        LiberaOperacao();
}

// Shows at most one list, that of the active group, and only for more than one row. Three rows in
// the control group show Panel_MaisDeUmControle and hide the others; one row hides all four. The
// invoice group has its own list, handled in pesquisaPorNota.
void TForm_CtrcPorNumero::mostraListas(int linhas)
{
    Panel_MaisDeUmCtrc->setVisible(m_grupo == GrupoConhecimento && linhas > 1);
    Panel_MaisDeUmControle->setVisible(m_grupo == GrupoControle && linhas > 1);
    Panel_MaisDeUmRemetente->setVisible(m_grupo == GrupoRemetente && linhas > 1);
    Panel_MaisDeUmDestinatario->setVisible(m_grupo == GrupoDestinatario && linhas > 1);
}

// Puts the picture back to the state without a bill. The logo and the company name stay, and
// ClientDataSet_Ctrc is left as it is.
void TForm_CtrcPorNumero::limpaImagem()
{
    ClientDataSet_DadosAdicionais->close();
    Memo_CtrcNf->clear();
    Memo_CtrcObs->clear();
    for (QWidget *p : {Panel_MaisDeUmCtrc, Panel_MaisDeUmControle, Panel_MaisDeUmRemetente, Panel_MaisDeUmDestinatario})
        p->hide();
    for (QLabel *l : {Label_Conhecimento, Label_Sigla, Label_Dia, Label_Mes, Label_Ano, Label_Transporte, Label_FilialDestino})
        l->clear();
    for (QLabel *l : std::as_const(m_camposDaImagem))
        l->clear();
    Label_X->hide();
    RzPanel_Cancelado->hide();
    // With no bill shown, none of the groups that depend on one may stay available.
    m_gruposLiberados.clear();
    if (!m_config.telaDeConsulta)
        Panel_Baixa->hide();
}

// Draws the current row of ClientDataSet_Ctrc. It runs for the first row of a search and again for
// each row chosen afterwards, so every part must also clear what the last bill left behind.
void TForm_CtrcPorNumero::MostraConhecimento()
{
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty()) {
        limpaImagem();
        return;
    }
    const shell::TConfig &c = shell::Config();
    const QString filial = valorDoCtrc("FilialLancamento");
    const QString situacao = valorDoCtrc("SituacaoDaImpressaoDoCtrc");

    // 1. the logo and company by branch
    if (m_config.telaDeConsulta && instalacao::logoPorFilial(c.NomeFantasia)) {
        // Moves the logo set to the row of the bill's branch. When there is none, or its image
        // cannot be read, the logo already shown remains.
        if (ClientDataSet_Logo->active() && ClientDataSet_Logo->locate(QStringLiteral("Empresa"), filial)) {
            QPixmap p;
            const data::Field *f = ClientDataSet_Logo->findField(QStringLiteral("LogoTipo"));
            if (f && !f->isNull() && p.loadFromData(f->asBytes()))
                Image_Logo->setPixmap(p);
        }
        Label_Empresa->setText(instalacao::empresaDaFilialVrk(filial));
    }

    // 2. the picture's fields, the title and the groups the bill allows
    for (QLabel *l : std::as_const(m_camposDaImagem))
        l->setText(textoDoCampo(ClientDataSet_Ctrc, l->property("campo").toString(),
                                FormatoDaImagem(l->property("formato").toInt())));
    Label_Transporte->setText(QStringLiteral("TRANSPORTE"));
    // Which further groups may be used depends on the printing status of the bill.
    if (m_config.telaDeConsulta)
        m_gruposLiberados = gruposDoConhecimento(situacao);

    // 3. the delivery date
    const data::Field *entrega = ClientDataSet_Ctrc->findField(QStringLiteral("DataDeEntrega"));
    // Cleared explicitly, or an undelivered bill would show the date of the one before it.
    if (!entrega || entrega->isNull()) {
        Label_Dia->clear();
        Label_Mes->clear();
        Label_Ano->clear();
    } else {
        // In "dd/MM/yyyy" the slashes stand at positions 2 and 5, so the day starts at 0, the
        // month at 3 and the year at 6.
        const QString d = entrega->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        Label_Dia->setText(d.mid(0, 2));
        Label_Mes->setText(d.mid(3, 2));
        Label_Ano->setText(d.mid(6, 4));
    }

    // 4. number box, cancelled panel and the freight-type marker
    Label_Sigla->setText(valorDoCtrc("Sigla").left(3));
    Label_Conhecimento->setText(numeroDoQuadro(situacao, valorDoCtrc("Conhecimento")));
    RzPanel_Cancelado->setVisible(situacao == QLatin1String("CANCELADO"));
    // The panel overlaps the blocks and has to be brought above them.
    if (RzPanel_Cancelado->isVisible())
        RzPanel_Cancelado->raise();
    // No position means that the bill's CifFob matches no box; the marker is then hidden instead
    // of staying at the last bill's place.
    const std::optional<int> x = posicaoDoMarcador(valorDoCtrc("CifFob"));
    Label_X->setVisible(x.has_value());
    if (x)
        Label_X->move(*x, Label_X->y());

    // 5, 6. the invoices and observations
    mostraNotas();
    mostraObservacoes();

    // 8. the screen's own step
    if (m_config.telaDeConsulta)
        RecarregaOutrasConsultas();
    else if (!m_abrindo)
        LiberaOperacao();
}

// Lists the invoices of the current bill, which come nested in a field of its row. A missing field
// or a closed nested set gives an empty list.
void TForm_CtrcPorNumero::mostraNotas()
{
    Memo_CtrcNf->clear();
    const data::Field *campo = ClientDataSet_Ctrc->findField(QStringLiteral("SQLDataSet_CtrcVantorelNf"));
    // findField gives a const field here, while nestedDataSet needs a changeable one, as the loop
    // below moves its cursor.
    data::ClientDataSet *nfs = campo ? const_cast<data::Field *>(campo)->nestedDataSet() : nullptr;
    QList<NotaDoCtrc> notas;
    if (nfs && nfs->active()) {
        for (nfs->first(); !nfs->eof(); nfs->next())
            notas.append({nfs->fieldByName(QStringLiteral("NotaFiscal"))->asString(),
                          nfs->fieldByName(QStringLiteral("ValorDaNota"))->asFloat()});
        nfs->last();   // the current invoice is the last one, as the operations read it
    }
    Memo_CtrcNf->setPlainText(memoDasNotas(notas).join(u'\n'));
}

// Gathers the remark lines in a fixed order: the bill's own remarks, delivery, appointment, and
// then the extras of certain installations. It also fills Label_FilialDestino, whose data comes
// from the same extra query. Several sets are reopened, so each bill shown costs further trips to
// the server.
void TForm_CtrcPorNumero::mostraObservacoes()
{
    const shell::TConfig &c = shell::Config();
    QStringList linhas;
    const data::Field *campo = ClientDataSet_Ctrc->findField(QStringLiteral("SQLDataSet_CtrcVantorelObs"));
    data::ClientDataSet *obs = campo ? const_cast<data::Field *>(campo)->nestedDataSet() : nullptr;
    if (obs && obs->active())
        for (obs->first(); !obs->eof(); obs->next())
            linhas << obs->fieldByName(QStringLiteral("Observacao"))->asString().toUpper().trimmed();
    const data::Field *entrega = ClientDataSet_Ctrc->findField(QStringLiteral("DataDeEntrega"));
    if (entrega && !entrega->isNull()) {
        // Gives a blank line that parts the remarks from the delivery note.
        linhas << QString();
        const data::Field *lacto = ClientDataSet_Ctrc->findField(QStringLiteral("DataLactoDataDeEntrega"));
        if (lacto && !lacto->isNull())
            linhas << QString::fromUtf8("Lançamento da Data de Entrega em ") + dataHoraDoCampo(lacto->asDateTime());
    }
    // The appointment needs both the setting of the screen and a value in the bill; it too starts
    // with a blank line.
    const data::Field *agenda = ClientDataSet_Ctrc->findField(QStringLiteral("Agendamento"));
    if (m_config.mostraAgendamento && agenda && !agenda->isNull())
        linhas << QString() << QStringLiteral("Agendamento de Entrega para ") + dataHoraDoCampo(agenda->asDateTime());

    const QString filial = valorDoCtrc("FilialLancamento");
    const QString controle = valorDoCtrc("Controle");
    // Closes a set and opens it again for the current bill. It serves only statements that take
    // both FilialLancamento and Controle as parameters.
    auto reabre = [&](data::ClientDataSet *ds) {
        ds->close();
        ds->setParam(QStringLiteral("FilialLancamento"), filial);
        ds->setParam(QStringLiteral("Controle"), controle);
        ds->open();
    };
    if (m_config.telaDeConsulta && instalacao::emissaoAlterada(c.NomeFantasia)) {
        reabre(ClientDataSet_EmissaoAlterada);
        const data::Field *f = ClientDataSet_EmissaoAlterada->isEmpty()
                                   ? nullptr
                                   : ClientDataSet_EmissaoAlterada->findField(QStringLiteral("EmissaoAlterada"));
        // The cut applies to the whole line. "Emissão Alterada " takes 17 of the 30 characters,
        // which leaves 13 for the weekday.
        if (f && !f->isNull())
            linhas << (QString::fromUtf8("Emissão Alterada ") + shell::DiaDaSemana(f->asDateTime().date())).left(30);
    }
    // Reopened for each bill on every kind of screen, because the destination branch and the
    // fiscal seal below both read it.
    reabre(ClientDataSet_DadosAdicionais);
    // Branch and Sigla with a space between; without a row only the space remains.
    Label_FilialDestino->setText(textoDoCampo(ClientDataSet_DadosAdicionais, QStringLiteral("Filial"), FormatoDaImagem::Texto) +
                                 u' ' +
                                 textoDoCampo(ClientDataSet_DadosAdicionais, QStringLiteral("Sigla"), FormatoDaImagem::Texto));
    // Needs the setting of the screen as well as the rule for this installation and branch.
    if (m_config.seloFiscal && instalacao::seloFiscal(c.NomeFantasia, filial, m_config.telaDeConsulta))
        linhas << QStringLiteral("Selo Fiscal ") +
                      textoDoCampo(ClientDataSet_DadosAdicionais, QStringLiteral("SeloFiscal"), FormatoDaImagem::Texto);
    if (m_config.telaDeConsulta && instalacao::paletes(c.NomeFantasia)) {
        reabre(ClientDataSet_DadosAdicionaisNota);
        const data::Field *f = ClientDataSet_DadosAdicionaisNota->isEmpty()
                                   ? nullptr
                                   : ClientDataSet_DadosAdicionaisNota->findField(QStringLiteral("QuantidadeDePalete"));
        // A quantity of null or zero adds no line.
        if (f && !f->isNull() && f->asInteger() > 0)
            linhas << QString::fromUtf8("Quantidade de Páletes ") + QString::number(f->asInteger());
    }
    if (m_config.telaDeConsulta && instalacao::ordensDeCompra(c.NomeFantasia)) {
        // A local set, unlike the others: it is needed only for this loop and goes away at the end
        // of the block. A bill may have several orders, one line each.
        data::ClientDataSet ordens;
        ordens.setRemoteServer(m_licenca);
        ordens.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ordens.setCommandText(QString::fromUtf8(consulta::OrdensDeCompra));
        reabre(&ordens);
        for (ordens.first(); !ordens.eof(); ordens.next())
            linhas << QStringLiteral("Ordem de Compra ") + ordens.fieldByName(QStringLiteral("OrdemDeCompraAlternativo"))->asString().trimmed() +
                          QStringLiteral(" - Pedido de Compra ") + ordens.fieldByName(QStringLiteral("PedidoDeCompra"))->asString().trimmed();
    }
    Memo_CtrcObs->setPlainText(linhas.join(u'\n'));
}

// The step after a bill has been shown on an operation screen: once at the end of a search, and
// again when another row is chosen. This version offers no operation and just keeps the panel
// hidden.
void TForm_CtrcPorNumero::LiberaOperacao()
{
    Panel_Baixa->hide();
}

// Handles the shortcuts of the screen. Returning true swallows the key; false lets it go on to the
// widget and to other filters.
bool TForm_CtrcPorNumero::teclaDaTela(QObject *alvo, QEvent *e)
{
    // The filter gets the events of the entire application, so the cheapest test comes first.
    if (e->type() != QEvent::KeyPress)
        return false;
    // Qt also delivers keys to window objects that are not widgets; the cast gives null for them
    // and they are passed on.
    auto *w = qobject_cast<QWidget *>(alvo);
    // keys of a dialog over the screen are the dialog's
    if (!w || (w != this && !isAncestorOf(w)) || w->window() != window())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Enter on the numeric pad carries the keypad modifier; without removing it, that key would be
    // taken for a combination and would not search.
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && k->key() == Qt::Key_K) {
        GrupoAnterior(m_config.classe) = m_grupo;
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &erro) {
            ui::showMessage(QString::fromUtf8(erro.what()));
        }
        return true;
    }
    // No test for a loaded bill is made on this path, so ExcluiConhecimento may be entered with an
    // empty set.
    if (mods == Qt::ControlModifier && k->key() == Qt::Key_D) {
        GrupoAnterior(m_config.classe) = m_grupo;
        ExcluiConhecimento();
        return true;
    }
    // Combinations such as Shift+F3 are left to the rest of the program; from here on only plain
    // keys count.
    if (mods != Qt::NoModifier)
        return false;
    const int tecla = k->key();
    // Enter in a search text searches; the program's own Enter would only move the focus on
    // (this filter, installed after the program's, sees the key first)
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && w == campoDoGrupo(m_grupo)) {
        // Calls the checking method and not PesquisaConhecimento, so Enter goes through the same
        // tests as the button.
        switch (m_grupo) {
        case GrupoConhecimento: pesquisaPorNumero(); break;
        case GrupoNotaFiscal: pesquisaPorNota(); break;
        case GrupoControle: pesquisaPorControle(); break;
        case GrupoRemetente: pesquisaPorRemetente(); break;
        case GrupoDestinatario: pesquisaPorDestinatario(); break;
        default: break;
        }
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        GrupoAnterior(m_config.classe) = m_grupo;
        // Also deletes the screen, because of WA_DeleteOnClose.
        close();
        return true;
    }
    if (tecla == Qt::Key_F2) {
        GrupoAnterior(m_config.classe) = m_grupo;
        FocaPesquisa();
        return true;
    }
    // The distance from F3 is the group index: F3 gives 0, F5 gives 2 and F10 gives 7. The key is
    // swallowed even when the screen has no such group.
    if (tecla >= Qt::Key_F3 && tecla <= Qt::Key_F10) {
        GrupoAnterior(m_config.classe) = m_grupo;
        AtivaGrupo(tecla - Qt::Key_F3);   // a group the screen lacks does nothing
        return true;
    }
    return false;
}

} // namespace cv::billoflading
