/*
 * Fetches report rows from the application server and builds inputs that report screens share. A
 * fetch has two steps in a fixed order: a prepare call hands the server the report's name and
 * options, then a dataset is opened on a provider and drained packet by packet. FonteDoRelatorio
 * holds on to its last result for repeated requests, while leRelatorioAuxiliar() does a one-off
 * read, which the branch list and the client field use for their lookups.
 */
#include "reports/FonteDoRelatorio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "reports/OpcoesDoRelatorio.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Privilegio.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <QObject>
#include <QPushButton>
#include <algorithm>
#include <memory>

namespace cv::reports {

namespace {

constexpr auto Prepara = "PreparaRelatorio";

// The options travel as one encoded value. The answer is the name of the provider that holds the
// rows.
QString preparaNoServidor(remote::ConnectionBroker *broker, const QString &relatorio, const QVariantMap &opcoes)
{
    return broker->appServer().call(QLatin1String(Prepara), {QVariant(relatorio), QVariant(codificaOpcoes(opcoes))}).toString();
}

} // namespace

FonteDoRelatorio::FonteDoRelatorio(QObject *dono, remote::ConnectionBroker *broker, const char *nomeDoDataSet)
    : m_broker(broker),
      m_linhas(registers::novoDataSet(dono, nomeDoDataSet, broker, QStringLiteral("DataSetProvider_Relatorio"))),
      m_auxiliar(registers::novoDataSet(dono, "ClientDataSet_Auxiliar", broker, QStringLiteral("DataSetProvider_RelatorioAuxiliar")))
{
}

data::ClientDataSet &FonteDoRelatorio::abre(const QString &relatorio, const QVariantMap &opcoes, const QString &espera)
{
    // The same name and options return the rows already fetched, without asking the server. Reuse
    // depends on m_linhas being open, so after esquece() the next call prepares again.
    if (m_linhas->active() && relatorio == m_relatorio && opcoes == m_opcoes)
        return *m_linhas;
    esquece();
    shell::MostraProcessa(espera, 0);
    // Closes the waiting notice on every way out, exceptions included. A shared_ptr runs its
    // deleter even for a null pointer; a unique_ptr would not.
    const std::shared_ptr<void> fecha(nullptr, [](void *) { shell::FechaProcessa(); });
    ++m_preparacoes;
    const QString provider = preparaNoServidor(m_broker, relatorio, opcoes);
    data::ClientDataSet &ds = provider == QLatin1String("DataSetProvider_RelatorioAuxiliar") ? *m_auxiliar : *m_linhas;
    ds.open();
    // Fetches the remaining packets, so the caller gets the whole result. A packet without rows
    // ends the loop even if more are announced.
    while (ds.hasMoreRows() && ds.getNextPacket() > 0) {}
    // Recorded only after the last packet: if the fetch throws, the name stays empty and a
    // part-filled dataset is not taken for this report's result.
    m_relatorio = relatorio;
    m_opcoes = opcoes;
    return ds;
}

void FonteDoRelatorio::esquece()
{
    m_linhas->close();
    m_relatorio.clear();
    m_opcoes.clear();
}

data::DataPacket leRelatorioAuxiliar(remote::ConnectionBroker *broker, const QString &relatorio, const QVariantMap &opcoes)
{
    preparaNoServidor(broker, relatorio, opcoes);
    // Local owner for the temporary dataset; the rows are returned by value because neither
    // outlives the call.
    QObject dono;
    data::ClientDataSet *ds = registers::novoDataSet(&dono, "ClientDataSet_Auxiliar", broker,
                                                     QStringLiteral("DataSetProvider_RelatorioAuxiliar"));
    ds->open();
    while (ds->hasMoreRows() && ds->getNextPacket() > 0) {}
    return ds->data();
}

void preencheFiliais(QComboBox *lista, remote::ConnectionBroker *broker, bool porDireito, bool comHifen, const QString &todas)
{
    preencheFiliais(lista, broker, porDireito, comHifen ? FormaDaFilial::ComHifen : FormaDaFilial::ComEspaco, todas);
}

void preencheFiliais(QComboBox *lista, remote::ConnectionBroker *broker, bool porDireito, FormaDaFilial forma, const QString &todas,
                     const QStringList &exceto)
{
    const shell::TConfig &c = shell::Config();
    const bool privilegiado = shell::usuarioPrivilegiado(c.Login, c.Nivel);
    // The entry for all branches needs both a text and a privileged user, whatever porDireito
    // says.
    if (!todas.isEmpty() && privilegiado)
        lista->addItem(todas);
    const data::DataPacket filiais = leRelatorioAuxiliar(broker, QStringLiteral("Filiais"));
    const int iF = filiais.indexOf(QLatin1String("Filial")), iS = filiais.indexOf(QLatin1String("Sigla"));
    for (const data::Row &r : filiais.rows) {
        const QString filial = r.value(iF).toString().trimmed();
        // With porDireito, a user without privilege gets just the branch in Config; codes are
        // compared trimmed. exceto applies to privileged users too.
        if ((porDireito && !privilegiado && filial != c.Filial.trimmed()) || exceto.contains(filial))
            continue;
        const QString sigla = r.value(iS).toString().trimmed();
        // Branch 01 with the initials RIB reads "01 - RIB" with ComTravessao and "01 RIB" in the
        // last form.
        lista->addItem(forma == FormaDaFilial::ComHifen       ? shell::entradaDaFilial(filial, r.value(iS).toString())
                       : forma == FormaDaFilial::ComTravessao ? filial + QStringLiteral(" - ") + sigla
                                                              : filial + u' ' + sigla);
    }
}

QWidget *linhaDoPeriodo(QWidget *tela, QWidget *inicio, QWidget *fim, const QString &ate)
{
    auto *periodo = new QWidget(tela);
    auto *l = new QHBoxLayout(periodo);
    l->setContentsMargins(0, 0, 0, 0);
    // The layout makes periodo the parent of both date widgets, so they are shown, hidden and
    // deleted with it.
    l->addWidget(inicio);
    if (!ate.isEmpty())
        l->addWidget(new QLabel(ate, periodo));
    l->addWidget(fim);
    return periodo;
}

QLineEdit *campoDaSerie(QWidget *tela)
{
    auto *serie = new ui::MaskEdit(tela);
    serie->setUpperCase(true);
    serie->setText(QStringLiteral("UNI"));
    serie->setObjectName(QStringLiteral("Edit_Serie"));
    serie->setToolTip(QString::fromUtf8("Informe a Série do Conhecimento ou deixe em branco para listar todas as séries"));
    return serie;
}

QDateTime dataHoraDoServidor(remote::ConnectionBroker *broker)
{
    return broker->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

CampoDoCliente::CampoDoCliente(QWidget *tela, remote::ConnectionBroker *broker, bool todosOsDigitos, QList<QWidget *> semSaida)
    : QObject(tela),
      campo(new ui::MaskEdit(tela)),
      botao(new QPushButton(QStringLiteral("..."), tela)),
      linha(new QWidget(tela)),
      consulta([](const QString &texto) { return shell::ConsultaClienteBasica(QStringLiteral("CNPJ"), texto, QStringLiteral("Selecione o cliente")); }),
      m_broker(broker)
{
    campo->setObjectName(QStringLiteral("MaskEdit_Pesquisar"));
    // Both masks lay out fourteen digits and their punctuation, 18 characters in all.
    campo->setEditMask(todosOsDigitos ? QStringLiteral("00.000.000/0000-00;1; ") : QStringLiteral("99.999.999/9999-99;1; "));
    campo->setUpperCase(true);
    botao->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    botao->setToolTip(QStringLiteral("Localizar cliente"));
    auto *l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(campo);
    l->addWidget(botao);
    semSaida << botao;
    ui::onFieldExit(campo, [this] { sai(); }, semSaida);
    connect(botao, &QPushButton::clicked, this, [this] { pesquisa(); });
}

// Looks for a digit instead of testing for empty text, since an unfilled mask can still return its
// punctuation.
bool CampoDoCliente::temDigitos() const
{
    const QString t = campo->text();
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// False means no digits or no such client, and leaves m_cliente empty. On success m_cliente holds
// the number and the company name joined by a dash.
bool CampoDoCliente::le()
{
    m_cliente.clear();
    if (!temDigitos())
        return false;
    try {
        const data::DataPacket p = leRelatorioAuxiliar(m_broker, QStringLiteral("ClienteDoRelatorio"), {{QStringLiteral("Cnpj"), campo->text()}});
        if (p.rows.isEmpty())
            return false;
        m_cliente = textoDaLinha(p, p.rows[0], "Cnpj").trimmed() + QStringLiteral(" - ") + textoDaLinha(p, p.rows[0], "RazaoSocial").trimmed();
    } catch (const data::RemoteError &err) {
        // The failure has its own message and the method still returns true, so sai() does not go
        // on to say that the client is not registered.
        ui::showMessage(err.message());
    }
    return true;
}

void CampoDoCliente::sai()
{
    // A field without digits may be left freely; a number that finds no client brings the warning
    // and then the lookup.
    if (!temDigitos() || le())
        return;
    ui::messageBox(QString::fromUtf8("É necessário informar um cliente cadastrado!"), ui::applicationTitle(), ui::MessageButtons::Ok,
                   ui::MessageIcon::Warning);
    pesquisa();
}

void CampoDoCliente::pesquisa()
{
    // The lookup's answer replaces the text even when it is empty. The cut at 18 keeps just the
    // formatted number, as in 11.222.333/0001-81, if more text follows it.
    campo->setText(consulta(campo->text()).trimmed().left(18));
    le();
    campo->setFocus();
}

} // namespace cv::reports
