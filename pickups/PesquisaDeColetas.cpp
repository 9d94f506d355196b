/*
 * Builds the search part of a pickup screen and runs its searches by number, period or client into
 * one result dataset. montaPesquisa has to run first: it keeps the dataset, the broker and the
 * screen's settings, creates the widgets and connects them to the handlers. Each search gathers
 * its parameters and hands them with its statement to abrePesquisa, then shows its own message
 * when that returns false. The client search depends on cnpjEscolhido, which leaving the client
 * field or using the look-up button fills beforehand; the text in the field is not what is
 * searched. andaNaPesquisa then steps through the same dataset.
 */
#include "pickups/PesquisaDeColetas.h"

#include "pickups/ConsultasDaColetaConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PecasDaTela.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cv::pickups {

namespace {

// Kept in the order of the enum Pesquisa, because the handlers compare the combo's index with its
// values. Index 2, for instance, is both "Fantasia Rem" and FantasiaRem; a new entry needs the
// same place in both.
const char *const kTiposDePesquisa[] = {"Núm da Coleta", "Por Período", "Fantasia Rem", "Razão Social Rem", "Fantasia Des",
                                        "Razão Social Des"};

// The panel is created without a parent, so the caller has to add it to a layout, which then gives
// it one. `linha` comes back already holding the caption, and the caller appends the fields after
// it.
QWidget *painelDaPesquisa(const char *nome, QHBoxLayout *&linha, const QString &rotulo)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    linha = new QHBoxLayout(p);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel(rotulo));
    return p;
}

} // namespace

// The functions filial and nomeDaFilial must be set in `ajustes`, since the searches call them
// without a test and an empty std::function throws; antesDaPesquisa may stay empty.
void PesquisaDeColetas::montaPesquisa(QWidget *tela, QBoxLayout *escolha, QBoxLayout *pagina, data::ClientDataSet *resultado,
                                      remote::ConnectionBroker *coleta, Ajustes ajustes)
{
    // Stored before any widget is built because captions and widths below read m_ajustes. The
    // dataset and the broker are held as plain pointers and never deleted here, so they must
    // outlive the searches.
    m_resultado = resultado;
    m_brokerDaPesquisa = coleta;
    m_ajustes = std::move(ajustes);
    // the dates are the screen kit's; the number keeps its own exit (no message, trailing blanks kept)
    auto *kit = new shell::PainelDePesquisa(tela);

    ComboBox_Pesquisar = new QComboBox;
    ComboBox_Pesquisar->setObjectName(QStringLiteral("ComboBox_Pesquisar"));
    for (const char *p : kTiposDePesquisa)
        ComboBox_Pesquisar->addItem(QString::fromUtf8(p));
    escolha->addWidget(ComboBox_Pesquisar);
    escolha->addStretch();

    QHBoxLayout *nl = nullptr;
    Panel_Numero = painelDaPesquisa("Panel_Numero", nl, m_ajustes.rotuloDoNumero);
    Edit_Coleta = new QLineEdit;
    Edit_Coleta->setObjectName(QStringLiteral("Edit_Coleta"));
    // Same length as the 8 that saiDoNumero passes when it rewrites the number.
    Edit_Coleta->setMaxLength(8);
    Edit_Coleta->setFixedWidth(Edit_Coleta->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    nl->addWidget(Edit_Coleta);
    Button_PesquisarNumero = shell::botaoDaTela("Button_PesquisarNumero", QStringLiteral("Pesquisar"));
    nl->addWidget(Button_PesquisarNumero);
    nl->addStretch();
    pagina->addWidget(Panel_Numero);

    QHBoxLayout *per = nullptr;
    Panel_Periodo = painelDaPesquisa("Panel_Periodo", per, m_ajustes.rotuloDoPeriodo);
    DateEdit_Inicial = kit->criaData("DateEdit_Inicial", Panel_Periodo);
    per->addWidget(DateEdit_Inicial);
    per->addWidget(new QLabel(QString::fromUtf8("até")));
    DateEdit_Final = kit->criaData("DateEdit_Final", Panel_Periodo);
    per->addWidget(DateEdit_Final);
    Button_PesquisarPeriodo = shell::botaoDaTela("Button_PesquisarPeriodo", QStringLiteral("Pesquisar"));
    per->addWidget(Button_PesquisarPeriodo);
    per->addStretch();
    pagina->addWidget(Panel_Periodo);

    QHBoxLayout *cl = nullptr;
    Panel_Cliente = painelDaPesquisa("Panel_Cliente", cl, QStringLiteral("Cliente"));
    Edit_Cliente = new QLineEdit;
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setMinimumWidth(Edit_Cliente->fontMetrics().horizontalAdvance(QString(m_ajustes.larguraDoCliente, u'M')));
    cl->addWidget(Edit_Cliente);
    SpeedButton_Cliente = shell::botaoDaTela("SpeedButton_Cliente", QStringLiteral("..."));
    SpeedButton_Cliente->setFixedWidth(SpeedButton_Cliente->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    cl->addWidget(SpeedButton_Cliente);
    DateEdit_ClienteInicial = kit->criaData("DateEdit_ClienteInicial", Panel_Cliente);
    cl->addWidget(DateEdit_ClienteInicial);
    cl->addWidget(new QLabel(QString::fromUtf8("até")));
    DateEdit_ClienteFinal = kit->criaData("DateEdit_ClienteFinal", Panel_Cliente);
    cl->addWidget(DateEdit_ClienteFinal);
    if (m_ajustes.dicasDasDatasDoCliente) {
        DateEdit_ClienteInicial->setToolTip(QString::fromUtf8("Data inicial de emissão"));
        DateEdit_ClienteFinal->setToolTip(QString::fromUtf8("Data final de emissão"));
    }
    Button_PesquisarCliente = shell::botaoDaTela("Button_PesquisarCliente", QStringLiteral("Pesquisar"));
    cl->addWidget(Button_PesquisarCliente);
    cl->addStretch();
    pagina->addWidget(Panel_Cliente);

    // Set on every call, so a caller that wants another look-up must assign it after montaPesquisa
    // or it is overwritten.
    consultaCliente = [](const QString &t, const QString &x, const QString &titulo) { return shell::ConsultaClienteBasica(t, x, titulo); };

    // Connected only after the items were added: the first addItem moves the index from -1 to 0,
    // and the handler would then have touched panels that did not exist yet. For the same reason
    // building the screen does not itself run ComboBox_PesquisarChange.
    QObject::connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, tela, [this] { ComboBox_PesquisarChange(); });
    QObject::connect(Button_PesquisarNumero, &QPushButton::clicked, tela, [this] { pesquisaNumero(); });
    QObject::connect(Button_PesquisarPeriodo, &QPushButton::clicked, tela, [this] { pesquisaPeriodo(); });
    QObject::connect(Button_PesquisarCliente, &QPushButton::clicked, tela, [this] { pesquisaCliente(); });
    QObject::connect(SpeedButton_Cliente, &QPushButton::clicked, tela, [this] { SpeedButton_ClienteClick(); });
    ui::searchOnEnter(Edit_Coleta, Button_PesquisarNumero);
    ui::onFieldExit(Edit_Coleta, [this] { saiDoNumero(); }, {Button_PesquisarNumero});
    ui::onFieldExit(Edit_Cliente, [this] { saiDoCliente(); }, {SpeedButton_Cliente});
}

// Also false for the number and period kinds, so the answer means "recipient" only while a client
// kind is chosen.
bool PesquisaDeColetas::doRemetente() const
{
    const int k = ComboBox_Pesquisar->currentIndex();
    return k == FantasiaRem || k == RazaoSocialRem;
}

// The text is more than a caption: escolheCliente and saiDoCliente compare it with "FANTASIA" to
// choose a column or a statement, and the look-up receives it as its type. Rewording it changes
// those choices.
QString PesquisaDeColetas::colunaDoCliente() const
{
    const int k = ComboBox_Pesquisar->currentIndex();
    return k == FantasiaRem || k == FantasiaDes ? QStringLiteral("FANTASIA") : QString::fromUtf8("RAZÃO SOCIAL");
}

void PesquisaDeColetas::ComboBox_PesquisarChange()
{
    const int k = ComboBox_Pesquisar->currentIndex();
    Panel_Numero->setVisible(k == NumeroDaColeta);
    Panel_Periodo->setVisible(k == PorPeriodo);
    // Relies on the four client kinds being last in the enum, indexes 2 to 5.
    Panel_Cliente->setVisible(k >= FantasiaRem);
    SpeedButton_Cliente->setToolTip(QStringLiteral("Pesquisar por ")
                                    + (m_ajustes.dicaPelaColuna ? colunaDoCliente() : ComboBox_Pesquisar->currentText()));
    // Text and CNPJ are cleared together; otherwise a client picked as sender would stay held
    // after a change to a recipient kind, with nothing in the field to show it.
    Edit_Cliente->clear();
    cnpjEscolhido.clear();
}

void PesquisaDeColetas::saiDoNumero()
{
    if (Edit_Coleta->text().trimmed().isEmpty())
        return;
    try {
        Edit_Coleta->setText(shell::IncrementaComZeros(Edit_Coleta->text(), 0, 8));
    } catch (const shell::ErroDeConversao &) {
        // a text that is no number stays as typed and finds nothing
    }
    // Reached after a failed conversion too, but not for a blank field, which returned above.
    if (m_ajustes.focoNoBotaoAposNumero)
        Button_PesquisarNumero->setFocus();
}

// Callers take true as "there are rows to show" and false as the moment for their not-found
// message.
bool PesquisaDeColetas::abrePesquisa(const char *sql, const QList<std::pair<QString, QVariant>> &params)
{
    if (m_ajustes.antesDaPesquisa)
        m_ajustes.antesDaPesquisa();
    // The dataset is shared by statements with different parameters, so those of the last search
    // go first: "Coleta" from a number search would otherwise remain beside "Inicio" and
    // "DiaSeguinte" of a period search.
    m_resultado->close();
    m_resultado->params().clear();
    m_resultado->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        m_resultado->setParam(nome, valor);
    return shell::AbreComEspera(*m_resultado, QStringLiteral("Aguarde! Pesquisando Coletas"));
}

bool PesquisaDeColetas::pesquisaNumero()
{
    if (Edit_Coleta->text().trimmed().isEmpty())
        return false;
    // Repeated here so that the statement gets the rewritten number even when the search starts
    // before the field's exit has run.
    saiDoNumero();
    if (abrePesquisa(consulta::ConsultaPorNumero, {{QStringLiteral("FilialLancamento"), m_ajustes.filial()},
                                                   {QStringLiteral("Coleta"), Edit_Coleta->text().trimmed()}}))
        return true;
    ui::showMessage(m_ajustes.coletaNaoEncontrada + (m_ajustes.naoEncontradaComFilial ? m_ajustes.nomeDaFilial() : QString()));
    if (m_ajustes.naoEncontradaComFilial)
        Edit_Coleta->setFocus();
    return false;
}

// The final date is sent as the day after it: a period from 10 to 12 March passes 10 March as
// "Inicio" and 13 March as "DiaSeguinte".
bool PesquisaDeColetas::pesquisaPeriodo()
{
    if (abrePesquisa(consulta::ConsultaPorPeriodo, {{QStringLiteral("FilialLancamento"), m_ajustes.filial()},
                                                    {QStringLiteral("Inicio"), DateEdit_Inicial->date()},
                                                    {QStringLiteral("DiaSeguinte"), DateEdit_Final->date().addDays(1)}}))
        return true;
    ui::showMessage(QString::fromUtf8("Coletas não encontradas neste período"));
    return false;
}

bool PesquisaDeColetas::pesquisaCliente()
{
    if (abrePesquisa(doRemetente() ? consulta::ConsultaPorRemetente : consulta::ConsultaPorDestinatario,
                     {{QStringLiteral("FilialLancamento"), m_ajustes.filial()},
                      {QStringLiteral("Inicio"), DateEdit_ClienteInicial->date()},
                      {QStringLiteral("DiaSeguinte"), DateEdit_ClienteFinal->date().addDays(1)},
                      {QStringLiteral("Cnpj"), cnpjEscolhido}}))
        return true;
    ui::showMessage(QString::fromUtf8("Cliente não tem Movimento neste Período para Filial ") + m_ajustes.nomeDaFilial());
    return false;
}

// An empty CNPJ, as from a look-up that chose nobody, drops the held client and leaves the typed
// text alone. Otherwise the CNPJ is held before the name is fetched, so it stays chosen even if
// that request fails or finds no row.
void PesquisaDeColetas::escolheCliente(const QString &cnpj)
{
    cnpjEscolhido = cnpj.left(20);
    if (cnpjEscolhido.isEmpty())
        return;
    try {
        const auto r = m_brokerDaPesquisa->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                                  QLatin1String(consulta::NomeDoClienteDaConsulta),
                                                                  {data::Param{QStringLiteral("Cnpj"), cnpjEscolhido}}, -1});
        // The statement must return the trade name in column 0 and the company name in column 1.
        if (!r.packet.rows.isEmpty())
            Edit_Cliente->setText(r.packet.rows.first().value(colunaDoCliente() == u"FANTASIA" ? 0 : 1).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Turns typed text into a held client: no match clears the CNPJ, a single match is taken at once,
// and several open the look-up with the same text.
void PesquisaDeColetas::saiDoCliente()
{
    const QString texto = Edit_Cliente->text();
    if (texto.trimmed().isEmpty())
        return;
    const bool fantasia = colunaDoCliente() == u"FANTASIA";
    QList<data::Row> achados;
    try {
        // A prefix search: "JO" is sent as "JO%". The text is escaped before the wildcard is
        // added, so a "%" typed by the user is not mistaken for the one appended here.
        const auto r = m_brokerDaPesquisa->open(data::OpenRequest{
            QStringLiteral("DataSetProvider_Geral"),
            QLatin1String(fantasia ? consulta::ClientesPorFantasia : consulta::ClientesPorRazaoSocial),
            {data::Param{QStringLiteral("Texto"), shell::EscapaLike(texto) + u'%'}}, -1});
        achados = r.packet.rows;
    } catch (const data::RemoteError &e) {
        // Returns here so that a failed request is not also reported as "Cliente não encontrado".
        ui::showMessage(e.message());
        return;
    }
    if (achados.isEmpty()) {
        cnpjEscolhido.clear();
        ui::showMessage(QString::fromUtf8("Cliente não encontrado"));
        return;
    }
    if (achados.size() == 1) {
        // Both client statements must have the CNPJ as their first column.
        escolheCliente(achados.first().value(0).toString());
        return;
    }
    escolheCliente(consultaCliente(colunaDoCliente(), texto, QStringLiteral("Consulta ") + colunaDoCliente()));
}

// Goes straight to the look-up without querying first, even when the field is blank.
void PesquisaDeColetas::SpeedButton_ClienteClick()
{
    escolheCliente(consultaCliente(colunaDoCliente(), Edit_Cliente->text(), QStringLiteral("Consulta ") + colunaDoCliente()));
}

// True says that there are rows, not that the position changed: stepping on from the last row also
// returns true.
bool PesquisaDeColetas::andaNaPesquisa(bool paraTras)
{
    if (!m_resultado->active() || m_resultado->isEmpty())
        return false;
    if (paraTras)
        m_resultado->prior();
    else
        m_resultado->next();
    return true;
}

QVBoxLayout *PesquisaDeColetas::paginaDePesquisa(QWidget *tela, QBoxLayout *raiz, QTabWidget *&PageControl,
                                                 QWidget *&TabSheet_Pesquisa)
{
    PageControl = new QTabWidget(tela);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    TabSheet_Pesquisa = new QWidget;
    TabSheet_Pesquisa->setObjectName(QStringLiteral("TabSheet_Pesquisa"));
    PageControl->addTab(TabSheet_Pesquisa, QStringLiteral("   &Pesquisar   "));
    return new QVBoxLayout(TabSheet_Pesquisa);
}

// `topico` is copied into the handler and called at each request, so the topic can follow the
// screen's state at that moment.
void PesquisaDeColetas::ligaAjuda(QWidget *tela, QPushButton *ajuda, std::function<QString()> topico)
{
    const auto abre = [topico] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), topico()); };
    QObject::connect(ajuda, &QPushButton::clicked, tela, abre);
    shell::TeclaDeAjuda(tela, abre);
}

} // namespace cv::pickups
