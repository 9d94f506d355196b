/*
 * Turns the plain values of one bill into padded numbers, memo lines, box texts and decisions,
 * keeping no state between calls. The two delivery functions work one after the other:
 * liberaEntrega judges the bill once it is shown, and decideEntrega judges the date typed
 * afterwards, choosing its rule by the firm's trading name. Both return a decision with its text
 * and leave showing, asking and recording to the caller.
 */
#include "billoflading/PorNumeroRegras.h"

#include "billoflading/Instalacao.h"
#include "platform/text/DateFormat.h"
#include "shell/Formatacao.h"

namespace cv::billoflading {

std::optional<QString> numeroDigitado(const QString &texto, int largura)
{
    // Adding 0 uses the increment routine for its padding alone, so "123" at width 8 becomes
    // "00000123". Its conversion error becomes an empty optional that the caller must test.
    try {
        return shell::IncrementaComZeros(texto, 0, largura);
    } catch (const shell::ErroDeConversao &) {
        return std::nullopt;
    }
}

QStringList memoDasNotas(const QList<NotaDoCtrc> &notas)
{
    QStringList linhas{QStringLiteral(" NF           VALOR     NF           VALOR")};
    QString linha;
    for (qsizetype i = 0; i < notas.size(); ++i) {
        // The number is cut to 8 before it is padded to 8, so a longer one can't push the value
        // out of its column.
        const QString nota = shell::EspacosADireita(notas[i].notaFiscal.left(8), 8) + u' ' +
                             shell::ValorComEspacos(9, 2, notas[i].valorDaNota);
        // Even indexes open a line and odd ones complete it: three invoices give the header, a
        // line with the first two and a line with the third. Clearing `linha` keeps a completed
        // pair from being added again after the loop.
        if (i % 2 == 0) {
            linha = u' ' + nota;
        } else {
            linhas << linha + QStringLiteral("     ") + nota;
            linha.clear();
        }
    }
    if (!linha.isEmpty())
        linhas << linha;
    return linhas;
}

QString numeroDoQuadro(const QString &situacao, const QString &conhecimento)
{
    if (situacao.trimmed() == QLatin1String("AGUARDANDO IMPRESSAO"))
        return QString::fromUtf8("NÃO  IMP");
    return conhecimento;
}

std::optional<int> posicaoDoMarcador(const QString &cifFob)
{
    const QString t = cifFob.trimmed();
    if (t == QLatin1String("CIF"))
        return 94;
    if (t == QLatin1String("FOB"))
        return 135;
    if (t == QLatin1String("CON"))
        return 178;
    return std::nullopt;
}

QList<int> gruposDoConhecimento(const QString &situacao)
{
    if (situacao.trimmed() == QLatin1String("CANCELADO"))
        return {7};
    return {5, 6, 7};
}

QString dataHoraDoCampo(const QDateTime &d) { return d.isValid() ? text::dateTimeToStr(d) : QString(); }

// The order of the tests decides which refusal is seen: a cancelled bill that was also delivered
// is reported as cancelled.
LiberacaoDaEntrega liberaEntrega(const QString &situacao, const QDateTime &dataDeEntrega, const QDateTime &dataDeEmissao,
                                 QDate dataDoSeletor, const QString &nomeFantasia)
{
    LiberacaoDaEntrega r;
    const QString s = situacao.trimmed();
    if (s == QLatin1String("CANCELADO")) {
        r.mensagem = QStringLiteral("Este Conhecimento esta Cancelado");
        return r;
    }
    if (dataDeEntrega.isValid()) {
        r.mensagem = QString::fromUtf8("Conhecimento já possui Data de Entrega Lançada...");
        return r;
    }
    if (s == QLatin1String("AGUARDANDO IMPRESSAO")) {
        r.mensagem = QString::fromUtf8("Este Conhecimento ainda não foi Impresso...");
        return r;
    }
    // For these firms the emission date doesn't block the gate; the emission picker gets the focus
    // instead.
    const bool tresFirmas = instalacao::emissaoAlterada(nomeFantasia);
    // compared by day: a bill emitted this afternoon may be delivered today
    if (!tresFirmas && dataDeEmissao.isValid() && dataDeEmissao.date() > dataDoSeletor) {
        r.mensagem = QString::fromUtf8("Data de Entrega menor que a Data de Emissão...");
        r.entregaParaHoje = true;
        return r;
    }
    r.abre = true;
    r.focaEmissao = tresFirmas;
    return r;
}

// One date rule applies, the first whose firm matches: a refusal by registration day, a question
// by emission day, or else a refusal by emission day. Whole days are compared and a missing date
// skips the test. Under the last rule, with emission on 10/03 at 15:00, a delivery on 10/03 keeps
// the default Confirma and one on 09/03 is refused.
DecisaoDaEntrega decideEntrega(const QString &nomeFantasia, QDate data, const QDateTime &dataDeEmissao,
                               const QDateTime &dataDeCadastro)
{
    DecisaoDaEntrega d;
    const QString dataTexto = text::dateToStr(data);
    const QString emissaoTexto = dataHoraDoCampo(dataDeEmissao);
    if (instalacao::entregaContraCadastro(nomeFantasia)) {
        if (dataDeCadastro.isValid() && data < dataDeCadastro.date()) {
            d.passo = DecisaoDaEntrega::Passo::Recusa;
            d.texto = QString::fromUtf8("A data de Entrega Informada (") + dataTexto + QString::fromUtf8(") é menor que a data de emissão (") +
                      emissaoTexto + u')';
        }
        return d;
    }
    if (instalacao::entregaComOcorrencia(nomeFantasia)) {
        // Set before the date test, so it also holds when the user is asked first.
        d.lancaOcorrencia = true;
        if (dataDeEmissao.isValid() && data < dataDeEmissao.date()) {
            d.passo = DecisaoDaEntrega::Passo::PerguntaAntes;
            d.texto = QString::fromUtf8("A data Informada é Menor que a Data de Emissão, Atualiza Data de Entrega assim mesmo?");
        }
        return d;
    }
    if (dataDeEmissao.isValid() && data < dataDeEmissao.date()) {
        d.passo = DecisaoDaEntrega::Passo::Recusa;
        d.texto = QString::fromUtf8("A data de entrega informada (") + dataTexto + QString::fromUtf8(") é menor que a data de emissão (") +
                  emissaoTexto + u')';
    }
    return d;
}

QString mensagemSemOcorrenciaEdi(const QString &serie, const QString &descricao)
{
    return QString::fromUtf8("Cliente usa EDI e não esta Cadastrado uma Ocorrência \rde Entrega Normal, para solucionar cadastre uma "
                             "Ocorrência\rde Entrega Normal para a Série de Ocorrência nº ") +
           serie + u'\r' + QString::fromUtf8("Descrição ") + descricao;
}

} // namespace cv::billoflading
