/*
 * Decides what the sending screen may do and hands the decision back as plain values: query text
 * with its parameters, button flags, corrections, refusal messages. No state is kept between
 * calls, and only the search for local files goes beyond the arguments, to read a folder. Where a
 * function returns an optional, an empty one means there is nothing to correct or refuse, and a
 * filled one carries the text for the user. In the sending steps the vehicle's parties are
 * compared with the trip's first, and the refusals come after.
 */
#include "manifests/mdfe/EnvioDeMDFeRegras.h"

#include "manifests/RegrasDaViagem.h"
#include "manifests/mdfe/ConsultasDoMDFe.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"

#include <QDir>

namespace cv::manifests::mdfe {

namespace {

data::Param pe(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v}; }

// Serves both as a filter and as a test: a text equal to its own result holds nothing but digits.
QString soDigitosDoEnvio(const QString &t)
{
    QString d;
    for (const QChar ch : t)
        if (ch.isDigit())
            d += ch;
    return d;
}

const char *const kAcertouOsDados = "!\rO sistema já acertou os dados da viagem de forma que você deverá pesquisar a viagem "
                                    "\rnovamente e enviar para o SEFAZ!";

// The accented texts are UTF-8 bytes, so they go through fromUtf8; QLatin1String would garble
// them.
QString mensagemDaCorrecao(const char *oQue)
{
    return QString::fromUtf8("O Sistema detectou que foi alterado o %1 do veículo desta viagem").arg(QString::fromUtf8(oQue))
        + QString::fromUtf8(kAcertouOsDados);
}

} // namespace

// The position of each text must equal the value in ModoDeEnvio: index 2, "Data de Emissão", is
// PorEmissao. Reordering one without the other would run a different search from the one chosen.
QStringList modosDeEnvio()
{
    return {QString::fromUtf8("Por Número de MDF-e"), QStringLiteral("MDF-e Aguardando Envio (Sefaz)"),
            QString::fromUtf8("Data de Emissão"), QStringLiteral("MDF-e(s) Rejeitado(s)"), QString::fromUtf8("Por Número da Viagem")};
}

// Must name the same modes whose cases in pesquisaDeEnvio read `numero`.
bool modoUsaNumero(ModoDeEnvio modo) { return modo == ModoDeEnvio::PorManifesto || modo == ModoDeEnvio::PorViagem; }

PesquisaDeEnvio pesquisaDeEnvio(ModoDeEnvio modo, const QString &filial, const QString &numero, const QDate &inicio,
                                const QDate &fim)
{
    PesquisaDeEnvio p;
    p.params = {pe("Sped1", QStringLiteral("Ambos")), pe("Sped2", QStringLiteral("MDF-e")), pe("Filial", filial.trimmed()),
                pe("Serie", QLatin1String(SerieMDFe))};
    const data::Params periodo = shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    // PorEmissao relies on this starting value, which is why its case adds only the period.
    const char *condicao = consulta::EnvioPorEmissao;
    switch (modo) {
    case ModoDeEnvio::PorManifesto:
        condicao = consulta::EnvioPorManifesto;
        p.params << pe("Manifesto", numero.trimmed());
        break;
    case ModoDeEnvio::Aguardando:
        condicao = consulta::EnvioAguardando;
        p.params << pe("CodigoDoErroMDFe", QStringLiteral("000")) << periodo[0] << periodo[1];
        break;
    case ModoDeEnvio::PorEmissao:
        p.params << periodo[0] << periodo[1];
        break;
    case ModoDeEnvio::Rejeitados:
        condicao = consulta::EnvioRejeitados;
        // The same bounds that botoesDoEnvio treats as a rejection that may be sent again.
        p.params << pe("Rejeicao1", QStringLiteral("200")) << pe("Rejeicao2", QStringLiteral("700")) << periodo[0] << periodo[1];
        break;
    case ModoDeEnvio::PorViagem:
        condicao = consulta::EnvioPorViagem;
        p.params << pe("NumeroDaViagem", numero.trimmed());
        break;
    }
    p.sql = QString::fromUtf8(consulta::EnvioMDFe) + QString::fromUtf8(condicao);
    return p;
}

// A refusal gives the text back as typed, untrimmed; an accepted "123" comes back as "00000123".
NumeroDoCampo numeroDoCampo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || soDigitosDoEnvio(t) != t)
        return {texto, QString::fromUtf8("Utilize apnenas número para este campo!")};
    return {shell::IncrementaComZeros(t, 0, 8), {}};
}

// The tests run in sequence and a later match replaces an earlier one. "100" first gets the result
// button, then the next test leaves it with cancelling alone, so the order of these two matters. A
// status that matches no test keeps all three buttons off.
BotoesDoEnvio botoesDoEnvio(const QString &codigoDoErroMDFe)
{
    const QString c = codigoDoErroMDFe.trimmed();
    BotoesDoEnvio b;
    if (c == QLatin1String("105") || c == QLatin1String("103") || c == QLatin1String("100") || c == QLatin1String("104"))
        b = {false, true, false};
    if (c == QLatin1String("100"))
        b = {false, false, true};
    // The comparison is of text, not of numbers; it agrees with numeric order because the codes
    // have three digits.
    if ((c >= QLatin1String("200") && c <= QLatin1String("700")) || c == QLatin1String("000"))
        b = {true, false, false};
    if (c == QLatin1String("997") || c == QLatin1String("101"))
        b = {};
    return b;
}

// Reports one difference per call, the owner before the driver. When both differ, the driver's
// shows up only on a later call, once the owner agrees.
std::optional<CorrecaoDaViagem> correcaoDaPrimeiraPlaca(const QString &proprietarioDaViagem, const QString &motoristaDaViagem,
                                                        const QString &proprietarioDoVeiculo, const QString &motoristaDoVeiculo)
{
    if (proprietarioDoVeiculo.trimmed() != proprietarioDaViagem.trimmed())
        return CorrecaoDaViagem{QStringLiteral("Proprietario"), proprietarioDoVeiculo.trimmed(),
                                mensagemDaCorrecao("proprietário da primeira placa")};
    if (motoristaDoVeiculo.trimmed() != motoristaDaViagem.trimmed())
        return CorrecaoDaViagem{QStringLiteral("Motorista"), motoristaDoVeiculo.trimmed(),
                                mensagemDaCorrecao("motorista da primeira placa")};
    return std::nullopt;
}

std::optional<CorrecaoDaViagem> correcaoDaSegundaPlaca(const QString &segundoProprietarioDaViagem,
                                                       const QString &proprietarioDoVeiculo)
{
    if (proprietarioDoVeiculo.trimmed() == segundoProprietarioDaViagem.trimmed())
        return std::nullopt;
    return CorrecaoDaViagem{QStringLiteral("SegundoProprietario"), proprietarioDoVeiculo.trimmed(),
                            mensagemDaCorrecao("proprietário da segunda placa")};
}

// The first failing check decides the message, so the user sees one problem at a time.
std::optional<QString> recusaDoEnvio(const ChecagemDoEnvio &c)
{
    if (c.IBGEDestino.size() <= 6)
        return QString::fromUtf8("O código de IBGE da cidade de destinto no MDF-e esta errado - Cidade/UF ")
               + (c.CidadeDestino + u'/' + c.UfDestino.trimmed()).trimmed();
    if (c.quantidadeDeCTe <= 0)
        return QString::fromUtf8("Este Manifesto de Viagem não possui nenhum CT-e Cadastrado");
    // An invalid date is refused like an expired one. The comparison is strict, so a certificate
    // that ends on the server's own date still passes.
    if (!c.validadeDoCertificado.isValid() || c.validadeDoCertificado < c.dataDoServidor)
        return QString::fromUtf8("Seu Certificado Digital Venceu em ") + c.validadeDoCertificado.toString(QStringLiteral("dd/MM/yyyy"))
               + QString::fromUtf8(" e não \npoderá mais ser utilizado para envio de CT-e para o SEFAZ/") + c.ufDaFilial.trimmed();
    if (c.UfVeiculo.trimmed().isEmpty())
        return QString::fromUtf8("A Cidade/UF de Registro do Veículo (Primeira Placa) ") + c.Placa
               + QString::fromUtf8("\nesta em branco. Vá no Cadastro de Veículos e inclua a Cidade/UF do Veículo");
    if (!c.Placa.trimmed().isEmpty() && c.UfProprietario.trimmed().isEmpty())
        return QString::fromUtf8("A Cidade/UF do proprietário do veículo de Placa ") + c.Placa
               + QString::fromUtf8("\nesta em branco, vá no cadastro de Motorista/Proprietário e inclua a Cidade/UF. CNPJ/CPF ")
               + c.Proprietario.trimmed();
    // The trailer's state and its owner's are demanded only when the trip has a second plate.
    if (!semSegundaPlaca(c.SegundaPlaca)) {
        if (c.UfVeiculoReboque.trimmed().isEmpty())
            return QString::fromUtf8("A Cidade/UF de Registro do Veículo (Segunda Placa) ") + c.SegundaPlaca
                   + QString::fromUtf8("\nesta em branco. Vá no Cadastro de Veículos e inclua a Cidade/UF do Veículo");
        if (c.UfSegundoProprietario.trimmed().isEmpty())
            return QString::fromUtf8("A Cidade/UF do segundo proprietário do veículo de Placa ") + c.SegundaPlaca
                   + QString::fromUtf8("\nesta em branco, vá no cadastro de Motorista/Proprietário e inclua a Cidade/UF. CNPJ/CPF ")
                   + c.SegundoProprietario.trimmed();
    }
    return std::nullopt;
}

CapturaDoMDFe capturaDoMDFe(const QString &resposta)
{
    const RespostaDoMDFe r = respostaDoMDFe(resposta);
    // Filled by position, and the strings would swap without a compile error: the protocol comes
    // before the receipt.
    return {r.cStat.left(3), r.chave, r.nProt, r.nRec, r.xMotivo, r.lida};
}

std::optional<QString> recusaDaJustificativa(const QString &justificativa)
{
    // Outer spaces don't count but inner ones do: 14 characters are refused, 15 pass.
    if (justificativa.trimmed().size() < 15)
        return QString::fromUtf8("O Campo Justificativa deve ter no mínimo 15 caracteres...");
    return std::nullopt;
}

// Writes the clock time `quando` holds, with no zone offset; an invalid value gives an empty text.
QString dataHoraDoEvento(const QDateTime &quando) { return quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

LocalDoEncerramento localDoEncerramento(const QString &codigoIbge)
{
    // "35.503.08" becomes "3550308", giving state "35" and the whole code as municipality.
    const QString d = soDigitosDoEnvio(codigoIbge);
    if (d.size() != 7)
        return {};
    return {d.left(2), d};
}

QStringList arquivosLocaisDoManifesto(const QString &pasta, const QString &codigoUf, const QString &manifesto)
{
    const QString numero = manifesto.trimmed();
    // An empty state code would let files of every state through the pattern, and an empty number
    // would equal the empty piece cut from names too short to hold a key.
    if (codigoUf.isEmpty() || numero.isEmpty())
        return {};
    QStringList achados;
    const QStringList todos =
        QDir(pasta).entryList({codigoUf + QStringLiteral("*-mdfe.xml")}, QDir::Files, QDir::Name);
    for (const QString &nome : todos)
        if (nome.mid(26, 8) == numero)
            achados << QDir(pasta).filePath(nome);
    return achados;
}

} // namespace cv::manifests::mdfe
