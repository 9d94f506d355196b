/*
 * Answers the adding checks' questions by reading the operational server and turning the rows into
 * plain structs, and puts the checks' messages and choosers on screen. A question with a server
 * method of its own calls that method first and then, where rows are expected, opens the provider
 * it prepared through m_provedor; the other reads send SQL through m_geral. Both datasets are
 * closed and reopened by the next question, so answers are copied out before a method returns.
 * Keys are trimmed on the way out and text on the way in, and a read of a single row answers
 * nullopt when nothing came.
 */
#include "delivery/lists/InclusaoRemota.h"

#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/lists/MaisDeUmaLojaRE.h"
#include "invoices/CtrcNf.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"

#include <QDialog>

namespace cv::delivery {

namespace {

using data::DataPacket;

// A column the packet lacks, or a row it does not have, gives an empty string, so the same readers
// serve queries with different column sets. The text is trimmed, which lets the keys be compared
// and sent back without padding.
QString textoEm(const DataPacket &p, int linha, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : p.rows.value(linha).value(i).toString().trimmed();
}
QVariant valorEm(const DataPacket &p, int linha, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QVariant() : p.rows.value(linha).value(i);
}

// Filled by position, so the order here must follow the members of ConhecimentoDaInclusao:
// swapping two of the strings would still compile and put, say, the series in the number.
ConhecimentoDaInclusao conhecimentoEm(const DataPacket &p, int i)
{
    return {textoEm(p, i, "FilialOrigem"), textoEm(p, i, "SerieDoConhecimento"), textoEm(p, i, "Conhecimento"),
            textoEm(p, i, "FilialLancamento"), textoEm(p, i, "Controle"), textoEm(p, i, "PlacaDoVeiculo"),
            valorEm(p, i, "Volumes").toInt(), valorEm(p, i, "Peso").toDouble(), valorEm(p, i, "ValorDaNota").toDouble(),
            valorEm(p, i, "FreteTotal").toDouble()};
}

} // namespace

// Reads row 0 without checking that there is one; leColeta and leColetaComLista test for an empty
// packet first. The occurrence and the latest list are left at their defaults, so `solucionada`
// stays null, read as no occurrence, unless leColetaComLista fills it.
ColetaDaInclusao coletaDaInclusao(const DataPacket &p)
{
    ColetaDaInclusao c;
    c.filialLancamento = textoEm(p, 0, "FilialLancamento");
    c.controle = textoEm(p, 0, "Controle");
    c.filialOrigem = textoEm(p, 0, "FilialOrigem");
    c.coleta = textoEm(p, 0, "Coleta");
    c.serieDaColeta = textoEm(p, 0, "SerieDaColeta");
    c.cnpjRemetente = textoEm(p, 0, "CnpjRemetente");
    c.situacaoDaColeta = textoEm(p, 0, "SituacaoDaColeta");
    c.razaoSocial = textoEm(p, 0, "RazaoSocial");
    c.peso = valorEm(p, 0, "Peso").toDouble();
    c.volumes = valorEm(p, 0, "Volumes").toDouble();
    return c;
}

// The datasets are created under `dono` and not deleted by this class; the brokers are kept as
// plain pointers and must outlive it. The store chooser has a dataset of its own, so the rows on
// screen are not replaced when a check reopens one of the other two.
ServidorDaInclusaoRemoto::ServidorDaInclusaoRemoto(QObject *dono, remote::ConnectionBroker *operacional,
                                                   remote::ConnectionBroker *licenca)
    : m_operacional(operacional), m_licenca(licenca)
{
    ClientDataSet_MaisDeUmaLoja = registers::novoDataSet(dono, "ClientDataSet_MaisDeUmaLoja", operacional,
                                                         QStringLiteral("DataSetProvider_Geral"));
    m_provedor = registers::novoDataSet(dono, "ClientDataSet_ConsultasDaInclusao", operacional, QStringLiteral("DataSetProvider_Geral"));
    m_geral = registers::novoDataSet(dono, "ClientDataSet_GeralDaInclusao", operacional, QStringLiteral("DataSetProvider_Geral"));
}

namespace {

// What a method prepared for a named provider.
DataPacket dadosDoProvedor(data::ClientDataSet *ds, const char *provedor)
{
    // Closed before the provider changes, so that the open below fetches again instead of leaving
    // the previous provider's rows in place.
    ds->close();
    ds->setProviderName(QLatin1String(provedor));
    ds->params().clear();
    ds->setCommandText(QString());
    ds->open();
    return ds->data();
}

// Parameters are bound by name, so each name in `params` must match one in the SQL text, be it P0
// or Filial. Clearing them first keeps the values of the previous query out of this one. It also
// opens the store chooser's dataset, where the rows left open matter and the returned packet is
// ignored.
DataPacket dadosDoGeral(data::ClientDataSet *ds, const char *sql, const QList<std::pair<const char *, QVariant>> &params)
{
    ds->close();
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->params().clear();
    ds->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ds->setParam(QLatin1String(nome), valor);
    ds->open();
    return ds->data();
}

} // namespace

// The call prepares the result and the provider then delivers it, so the two steps cannot change
// places. No match gives an empty list. The rows are filled by position, in the member order of
// NotaDaInclusao.
QList<NotaDaInclusao> ServidorDaInclusaoRemoto::consultaNota(const QString &primeiro, const QString &segundo, const QString &modo)
{
    m_operacional->appServer().call(QStringLiteral("ConsultaNota"), {primeiro.trimmed(), segundo.trimmed(), modo, QString()});
    const DataPacket p = dadosDoProvedor(m_provedor, "DataSetProvider_ConsultaNota");
    QList<NotaDaInclusao> r;
    for (int i = 0; i < p.rows.size(); ++i)
        r.append({textoEm(p, i, "FilialLancamento"), textoEm(p, i, "Controle"), textoEm(p, i, "NotaFiscal"), textoEm(p, i, "Cnpj"),
                  textoEm(p, i, "ControleEmb"), textoEm(p, i, "FilialAtual"), valorEm(p, i, "Volumes").toInt(),
                  valorEm(p, i, "Peso").toDouble(), valorEm(p, i, "ValorDaNota").toDouble()});
    return r;
}

std::optional<ConhecimentoDaInclusao> ServidorDaInclusaoRemoto::consultaCnh(const QString &filialOrigem, const QString &serie,
                                                                            const QString &numero)
{
    m_operacional->appServer().call(QStringLiteral("ConsultaCnh"), {filialOrigem.trimmed(), serie.trimmed(), numero.trimmed()});
    const DataPacket p = dadosDoProvedor(m_provedor, "DataSetProvider_ConsultaCnh");
    if (p.rows.isEmpty())
        return std::nullopt;
    // Only the first row counts, even if the provider brings more.
    return conhecimentoEm(p, 0);
}

// Goes by the bill's key with a plain query, so no server method has to run before it. Members
// whose column the query does not select stay empty or 0, as conhecimentoEm leaves them.
std::optional<ConhecimentoDaInclusao> ServidorDaInclusaoRemoto::leConhecimento(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::ConhecimentoDaNota,
                                      {{"filiallancamento", filialLancamento.trimmed()}, {"controle", controle.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return conhecimentoEm(p, 0);
}

// The rows keep the order they came in; sorting or filtering them here would change which list the
// checks take as the current holder.
QList<ListaDaInclusao> ServidorDaInclusaoRemoto::consultaRE(const QString &filialLancamento, const QString &controle)
{
    m_operacional->appServer().call(QStringLiteral("ConsultaRE"), {filialLancamento.trimmed(), controle.trimmed()});
    const DataPacket p = dadosDoProvedor(m_provedor, "DataSetProvider_ConsultaRE");
    QList<ListaDaInclusao> r;
    for (int i = 0; i < p.rows.size(); ++i)
        r.append({textoEm(p, i, "Filial"), textoEm(p, i, "Serie"), textoEm(p, i, "RelacaoDeEntrega"), textoEm(p, i, "Situacao")});
    return r;
}

// The answer is the call's own return value, so there is no provider to open afterwards.
bool ServidorDaInclusaoRemoto::consultaCnhEmbarque(const QString &filialLancamento, const QString &controle)
{
    return m_operacional->appServer().call(QStringLiteral("ConsultaCnhEmbarque"), {filialLancamento.trimmed(), controle.trimmed()}).toBool();
}

// The history is read with valorEm because trimming would move its characters: with two leading
// blanks removed, the eleventh would become the ninth.
std::optional<EmbarqueDaInclusao> ServidorDaInclusaoRemoto::consultaCnhAEmb(const QString &filialLancamento, const QString &controle)
{
    m_operacional->appServer().call(QStringLiteral("ConsultaCnhAEmb"), {filialLancamento.trimmed(), controle.trimmed()});
    const DataPacket p = dadosDoProvedor(m_provedor, "DataSetProvider_ConsultaCnhAEmb");
    if (p.rows.isEmpty())
        return std::nullopt;
    // the history as stored: its characters from the eleventh are the manifest's
    return EmbarqueDaInclusao{textoEm(p, 0, "FilialAtual"), textoEm(p, 0, "FilialDestino"), textoEm(p, 0, "Situacao"),
                              valorEm(p, 0, "Historico").toString()};
}

// The state is not read from the row but set to the constant, the query being the one for
// occurrences still open (P0 is NAO). The list's own state is left empty, so callers cannot judge
// from it whether that list is open.
std::optional<OcorrenciaDaInclusao> ServidorDaInclusaoRemoto::ocorrenciaDaNota(const QString &notaFiscal)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::OcorrenciaDaNotaNaRE, {{"P0", QStringLiteral("NAO")}, {"P1", notaFiscal.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return OcorrenciaDaInclusao{textoEm(p, 0, "Descricao"), QStringLiteral("AGUARDANDO SOLUCAO"),
                                valorEm(p, 0, "DataDaOcorrencia").toDateTime(),
                                {textoEm(p, 0, "Filial"), textoEm(p, 0, "Serie"), textoEm(p, 0, "RelacaoDeEntrega"), {}}};
}

// Takes row 0 as the latest, so the query has to bring the newest occurrence first. The state
// comes from the row here, unlike in ocorrenciaDaNota, and the list stays empty.
std::optional<OcorrenciaDaInclusao> ServidorDaInclusaoRemoto::ultimaOcorrencia(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p =
        dadosDoGeral(m_geral, consulta::OcorrenciasDoConhecimento, {{"P0", filialLancamento.trimmed()}, {"P1", controle.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return OcorrenciaDaInclusao{textoEm(p, 0, "Descricao"), textoEm(p, 0, "SituacaoDaOcorrencia"),
                                valorEm(p, 0, "DataDaOcorrencia").toDateTime(), {}};
}

bool ServidorDaInclusaoRemoto::tornaDisponivel(const QString &filialLancamento, const QString &controle, QString &motivo)
{
    // Emptied before the call, so a reason left from an earlier refusal cannot be shown for this
    // one; the server writes the new one through the reference argument.
    motivo.clear();
    return m_operacional->appServer()
        .call(QStringLiteral("DisponibilizaConhecimentoParaEntrega"),
              {filialLancamento.trimmed(), controle.trimmed(), remote::Arg::ref(motivo)})
        .toBool();
}

// The list left behind is named by branch, series and number; its state is not sent. Nothing is
// returned, so the caller gets no answer to test.
void ServidorDaInclusaoRemoto::concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle,
                                                  const ListaDaInclusao &de)
{
    m_operacional->appServer().call(QStringLiteral("ConcordaComMudancaDeRelacao"),
                                    {QString(QLatin1Char(tipo)), filialLancamento.trimmed(), controle.trimmed(), de.filial.trimmed(),
                                     de.serie.trimmed(), de.relacaoDeEntrega.trimmed()});
}

// The one question put to the m_licenca connection; everything else here goes through the
// operational one.
bool ServidorDaInclusaoRemoto::existeColeta(const QString &filialOrigem, const QString &coleta)
{
    return m_licenca->appServer().call(QStringLiteral("ExisteColeta"), {filialOrigem.trimmed(), coleta.trimmed()}).toBool();
}

std::optional<ColetaDaInclusao> ServidorDaInclusaoRemoto::leColeta(const QString &filialOrigem, const QString &coleta)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::ColetaParaARE,
                                      {{"P0", filialOrigem.trimmed()}, {"P1", coleta.trimmed()}, {"P2", QStringLiteral("COLETA")}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return coletaDaInclusao(p);
}

// Starts from the same columns as leColeta and adds the occurrence and the latest list.
std::optional<ColetaDaInclusao> ServidorDaInclusaoRemoto::leColetaComLista(const QString &filialOrigem, const QString &coleta)
{
    const DataPacket p =
        dadosDoGeral(m_geral, consulta::ColetaComListaDaRE, {{"FilialOrigem", filialOrigem.trimmed()}, {"Coleta", coleta.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    ColetaDaInclusao c = coletaDaInclusao(p);
    // the trailing columns: the occurrence, then the latest list's branch, number and state
    const data::Row &r = p.rows.first();
    // Those extra columns are found by counting back from the end of the row, not by name. With 14
    // columns the occurrence's flag is at 9, its description at 10 and the list's branch, number
    // and state at 11, 12 and 13. A column appended to the query would shift them all.
    const int n = int(r.size());
    c.solucionada = r.value(n - 5);
    // A null must stay null, since it means no occurrence; converting it to text would make it an
    // empty string and lose that difference.
    if (!c.solucionada.isNull())
        c.solucionada = c.solucionada.toString().trimmed();
    c.descricaoDaOcorrencia = r.value(n - 4).toString().trimmed();
    // The series is left empty because the query's trailing columns do not bring it.
    c.ultimaLista = {r.value(n - 3).toString().trimmed(), {}, r.value(n - 2).toString().trimmed(), r.value(n - 1).toString().trimmed()};
    return c;
}

// An open occurrence with a blank description still answers, with an empty string; only nullopt
// means there is none, so test the optional and not the text.
std::optional<QString> ServidorDaInclusaoRemoto::ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::OcorrenciaAbertaDaColeta,
                                      {{"P0", filialLancamento.trimmed()}, {"P1", controle.trimmed()}, {"P2", QStringLiteral("NAO")}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return textoEm(p, 0, "Descricao");
}

std::optional<ListaDaInclusao> ServidorDaInclusaoRemoto::listaDaColeta(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::ListaDaColeta, {{"P0", filialLancamento.trimmed()}, {"P1", controle.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return ListaDaInclusao{textoEm(p, 0, "Filial"), textoEm(p, 0, "Serie"), textoEm(p, 0, "RelacaoDeEntrega"), textoEm(p, 0, "Situacao")};
}

// One entry per row, in the query's order and without removing repeats; an unknown store number
// gives an empty list.
QStringList ServidorDaInclusaoRemoto::clientesDaLoja(const QString &numeroDaLoja)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::PegarLoja, {{"NumeroDaLoja", numeroDaLoja.trimmed()}});
    QStringList r;
    for (int i = 0; i < p.rows.size(); ++i)
        r << textoEm(p, i, "Cnpj");
    return r;
}

// An unknown campaign gives an empty string, through textoEm's handling of a row that is not
// there.
QString ServidorDaInclusaoRemoto::bandeiraDaCampanha(const QString &filial, const QString &campanha)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::BandeiraDaCampanha, {{"Filial", filial.trimmed()}, {"CodigoDaCampanha", campanha.trimmed()}});
    return textoEm(p, 0, "CodigoDaBandeira");
}

// Branch and campaign go twice, under two names each, because parameters are bound by name; both
// copies must carry the same value.
QList<ConhecimentoDaInclusao> ServidorDaInclusaoRemoto::conhecimentosDaLoja(const QString &filial, const QString &campanha,
                                                                            const QString &cnpj)
{
    const DataPacket p = dadosDoGeral(m_geral, consulta::ConhecimentosDaLoja,
                                      {{"FilialVRK", filial.trimmed()}, {"CodigoDaCampanhaVRK", campanha.trimmed()},
                                       {"CnpjDestinatario", cnpj.trimmed()}, {"Filial", filial.trimmed()},
                                       {"CodigoDaCampanha", campanha.trimmed()}});
    QList<ConhecimentoDaInclusao> r;
    for (int i = 0; i < p.rows.size(); ++i)
        r.append(conhecimentoEm(p, i));
    return r;
}

void ConversaDaTela::avisa(const QString &mensagem) { ui::showMessage(mensagem); }

bool ConversaDaTela::pergunta(const QString &pergunta) { return ui::askYesNo(pergunta); }

// `numero` goes in as the invoice number and is read back as the bill's control number. `filial`
// starts empty, so if the chooser leaves it so there was no choice, even though `numero` still
// holds the invoice. The pair is branch first, then control number, as the bill's key is used
// elsewhere.
std::optional<std::pair<QString, QString>> ConversaDaTela::escolheConhecimento(const QString &notaFiscal)
{
    QString numero = notaFiscal, filial;
    invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("ESPECIALRE"), filial);
    if (numero.trimmed().isEmpty() || filial.trimmed().isEmpty())
        return std::nullopt;
    return std::pair{filial.trimmed(), numero.trimmed()};
}

// The dialog works on the server's own dataset, so the choice is simply the row that dataset is on
// when the dialog is accepted. Cnpj must be read before anything reopens or moves it.
std::optional<QString> ConversaDaTela::escolheLoja(const QString &numeroDaLoja, const QString &bandeira)
{
    data::ClientDataSet *lojas = m_servidor->ClientDataSet_MaisDeUmaLoja;
    dadosDoGeral(lojas, consulta::MaisDeUmaLoja, {{"NumeroDaLoja", numeroDaLoja.trimmed()}, {"CodigoDaBandeira", bandeira.trimmed()}});
    TForm_MaisDeUmaLojaRE dlg(lojas, m_tela);
    if (ui::runModal(dlg) != QDialog::Accepted || lojas->isEmpty())
        return std::nullopt;
    return lojas->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
}

} // namespace cv::delivery
