/*
 * Holds the decisions about a delivery list as plain functions of its state, the installation's
 * switches and the vehicle found, with nothing stored between calls. A stored text becomes a state
 * through situacaoDaRE, and the other functions turn that state into permissions, screen locks or
 * a refusal. Refusals come back as text, empty when the action may go on.
 */
#include "delivery/lists/RegrasRelacaoDeEntrega.h"

#include "shell/Formatacao.h"

#include <algorithm>
#include <exception>

namespace cv::delivery {

QString texto(SituacaoDaRE s)
{
    // These are the texts written to and compared with the Situacao column, so changing one also
    // changes which stored lists are recognised. The return after the switch serves a value
    // outside the enum.
    switch (s) {
    case SituacaoDaRE::AguardandoImpressao: return QStringLiteral("AGUARDANDO IMPRESSAO");
    case SituacaoDaRE::DocumentoImpresso: return QStringLiteral("DOCUMENTO IMPRESSO");
    case SituacaoDaRE::Baixada: return QStringLiteral("BAIXADA");
    case SituacaoDaRE::Cancelada: return QStringLiteral("CANCELADA");
    }
    return {};
}

std::optional<SituacaoDaRE> situacaoDaRE(const QString &t)
{
    const QString s = t.trimmed();
    // Comparing with texto() keeps reading and writing on the same words: " baixada " gives
    // Baixada, an unknown word gives no state.
    for (auto v : {SituacaoDaRE::AguardandoImpressao, SituacaoDaRE::DocumentoImpresso, SituacaoDaRE::Baixada, SituacaoDaRE::Cancelada})
        if (s.compare(texto(v), Qt::CaseInsensitive) == 0)
            return v;
    return std::nullopt;
}

AlteracoesPermitidas alteracoesPermitidas(std::optional<SituacaoDaRE> s, bool impressaAberta, bool excluiDeImpressa)
{
    // Everything starts as false, so a written-off or cancelled list, or one with no known state,
    // allows nothing.
    AlteracoesPermitidas a;
    if (s == SituacaoDaRE::AguardandoImpressao) {
        a.cabecalho = a.incluiItens = a.excluiConhecimento = a.excluiColeta = a.imprime = a.cancela = true;
    } else if (s == SituacaoDaRE::DocumentoImpresso) {
        // A printed list never gets its header or its printing back here. With impressaAberta
        // false and excluiDeImpressa true, the removal of bills is the one thing left open.
        a.incluiItens = a.excluiColeta = a.cancela = impressaAberta;
        a.excluiConhecimento = impressaAberta || excluiDeImpressa;
    }
    return a;
}

QString titularRPA(const QString &titularDoVeiculo, const QString &motorista, const QString &proprietario)
{
    return titularDoVeiculo.trimmed().compare(QLatin1String("MOTORISTA"), Qt::CaseInsensitive) == 0 ? motorista : proprietario;
}

// Reaching the limit already refuses: with a limit of 3, two lists pass and three do not.
bool limiteAtingido(int quantidade, int limite) { return quantidade >= limite; }

QString mensagemDoLimite(int quantidade)
{
    return QString::fromUtf8("Este Veículo já possui o Limite de %1 Relações de Entrega\n"
                             "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar...")
        .arg(quantidade);
}

std::optional<QString> numeroDaRE(const QString &digitado)
{
    const QString t = digitado.trimmed();
    // Letters, signs and inner spaces are refused here, before the padding; "123" becomes
    // "00000123". An exception from the padding also counts as not a number.
    if (t.isEmpty() || std::any_of(t.cbegin(), t.cend(), [](QChar ch) { return !ch.isDigit(); }))
        return std::nullopt;
    try {
        return shell::IncrementaComZeros(t, 0, 8);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

RecusaDoVeiculo recusaDoVeiculo(const VeiculoDaLista &v)
{
    // This test must come first: a vehicle that was not found has blank driver fields and would
    // otherwise be reported as having no driver.
    if (!v.cadastrado)
        return RecusaDoVeiculo::NaoCadastrado;
    if (v.nomeDoMotorista.trimmed().isEmpty() || v.motorista.trimmed().isEmpty())
        return RecusaDoVeiculo::SemMotorista;
    // Only the text NAO makes a vehicle inactive; a blank or any other value passes.
    if (v.veiculoAtivo.trimmed().compare(QLatin1String("NAO"), Qt::CaseInsensitive) == 0)
        return RecusaDoVeiculo::Inativo;
    return RecusaDoVeiculo::Nenhuma;
}

QString mensagem(RecusaDoVeiculo r)
{
    switch (r) {
    case RecusaDoVeiculo::Nenhuma: return {};
    case RecusaDoVeiculo::NaoCadastrado: return QString::fromUtf8("Veículo não Cadastrado");
    case RecusaDoVeiculo::SemMotorista:
        return QString::fromUtf8("Veiculo sem Motorista, Você deverá Cadastrar um Motorista para este Veículo para Continuar.");
    case RecusaDoVeiculo::Inativo: return QString::fromUtf8("Veiculo INATIVO. Selecione um veículo ativo para Continuar.");
    }
    return {};
}

TelaDaRE telaDaRE(std::optional<SituacaoDaRE> s, bool inserindo, bool impressaAberta)
{
    TelaDaRE t;
    const bool aguardando = s == SituacaoDaRE::AguardandoImpressao;
    t.numeroVisivel = !inserindo;
    t.placaEditavel = aguardando;
    t.cabecalhoEditavel = aguardando;
    // A printed list can show the adding panel while its plate and header stay locked.
    t.lancamentoVisivel = aguardando || (s == SituacaoDaRE::DocumentoImpresso && impressaAberta);
    return t;
}

QString recusaDoCancelamento(std::optional<SituacaoDaRE> s, bool impressaAberta)
{
    if (s == SituacaoDaRE::Cancelada)
        return QString::fromUtf8("Relacao de Entrega já esta Cancelada");
    // A written-off list ends here, and so does an empty consultation, which has no state.
    if (s != SituacaoDaRE::AguardandoImpressao && !(s == SituacaoDaRE::DocumentoImpresso && impressaAberta))
        return QString::fromUtf8("Relacao de Entrega não pode ser Cancelada");
    return {};
}

QString recusaDaImpressao(bool haLista, int itens, std::optional<SituacaoDaRE> s)
{
    // The order picks the message: without a list the item count is zero too, and the user should
    // hear that there is no list.
    if (!haLista)
        return QString::fromUtf8("Não há Relação de Entrega para ser impressa");
    if (itens <= 0)
        return QString::fromUtf8("Relação de Entrega está incompleta. Favor digitar os itens");
    if (s != SituacaoDaRE::AguardandoImpressao)
        return QString::fromUtf8("Relação de Entrega já foi Impressa");
    return {};
}

} // namespace cv::delivery
