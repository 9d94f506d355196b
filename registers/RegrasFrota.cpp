/*
 * Checks and normalizes what the fleet registers store, and derives the texts and statuses they
 * show. A typed value is brought to its stored form first (NormalizaPlaca, ChaveDigitada), and the
 * save checks then judge that form, returning the first Recusa or an empty one for success. The
 * functions hold no state; the one outside question, whether a person is registered, comes in as a
 * callback.
 */
#include "registers/RegrasFrota.h"

#include "platform/ui/EditMask.h"
#include "shell/Validacao.h"

#include <QRegularExpression>

namespace cv::registers {

namespace {
const QString kDocumentoIncorreto = QStringLiteral("CNPJ ou CPF Está Incorreto, favor Verificar");
}

bool PlacaValida(const QString &placa)
{
    // Lower case fails both patterns, so a plate has to go through NormalizaPlaca before it is
    // tested.
    static const QRegularExpression antiga(QStringLiteral("^[A-Z]{3}-[0-9]{4}$"));
    static const QRegularExpression mercosul(QStringLiteral("^[A-Z]{3}[0-9][A-Z][0-9]{2}$"));
    const QString p = placa.trimmed();
    return antiga.match(p).hasMatch() || mercosul.match(p).hasMatch();
}

QString NormalizaPlaca(const QString &texto)
{
    QString c;
    for (QChar ch : texto)
        if (ch.isLetterOrNumber())
            c.append(ch.toUpper());
    if (c.size() != 7)
        return texto.trimmed();
    // Index 4 exists because the length is 7. "abc 1234" has '2' there and becomes "ABC-1234";
    // "bra2e19" has 'E' and becomes "BRA2E19".
    return c.at(4).isLetter() ? c : c.left(3) + u'-' + c.mid(3);
}

QString ChaveDigitada(const QString &texto)
{
    return ui::cnpjFieldHoldsCpf(texto) ? ui::cnpjValueAsCpf(texto) : texto;
}

bool ChaveDeCpf(const QString &chave)
{
    // The size test guards at(10); an empty or short key therefore counts as a CPF.
    return !(chave.size() >= 11 && chave.at(10) == u'/');
}

QString TipoPelaChave(const QString &chave)
{
    return chave.trimmed().size() < 15 ? QStringLiteral("AMBOS") : QStringLiteral("PROPRIETARIO");
}

bool DocumentoVazio(const QString &texto)
{
    for (QChar c : texto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

Recusa ValidaMotoristaProprietario(const QString &chave)
{
    if (!shell::ValidaCnpjCpf(chave))
        return {kDocumentoIncorreto, QStringLiteral("CnpjCpf")};
    return {};
}

// The old screen passed an empty driver only when its text was the blank CNPJ mask, which the
// CPF-masked driver field never holds; any empty driver is taken as "no driver" here.
Recusa ValidaVeiculo(const VeiculoAGravar &v, const std::function<bool(const QString &)> &existe)
{
    // Format checks come before the lookups, so existe is asked only about keys that passed them.
    // An empty owner gets no exemption, unlike an empty driver.
    if (!PlacaValida(v.placa))
        return {QStringLiteral("Placa do Veículo inválida"), QStringLiteral("Placa")};
    if (!shell::ValidaCnpjCpf(v.proprietario))
        return {kDocumentoIncorreto, QStringLiteral("Proprietario")};
    const bool semMotorista = DocumentoVazio(v.motorista);
    if (!semMotorista && !shell::ValidaCnpjCpf(v.motorista))
        return {kDocumentoIncorreto, QStringLiteral("Motorista")};
    if (!existe(v.proprietario))
        return {QStringLiteral("Cnpf-Cpf digitado não é um Proprietario cadastrado"), QStringLiteral("Proprietario")};
    if (!semMotorista && !existe(v.motorista))
        return {QStringLiteral("Cnpf-Cpf digitado não é um Motorista cadastrado"), QStringLiteral("Motorista")};
    return {};
}

bool DocumentoVencido(const QDate &validade, const QDate &hoje)
{
    // The last day already counts as expired: a validade equal to hoje returns true.
    return !validade.isValid() || validade <= hoje;
}

QString ObservacaoDeAtivacao(const QString &login)
{
    // The fixed text takes 29 characters, which leaves 15 for the login; the 46 of the other text
    // leaves 15 as well.
    return (QStringLiteral("VEICULO ATIVADO PELO USUARIO ") + login.trimmed()).left(44);
}

QString ObservacaoDeInativacao(const QString &login)
{
    return (QStringLiteral("VEICULO INATIVADO PELO USUARIO ") + login.trimmed()).left(46);
}

QString SituacaoDaAvaliacao(const QList<CondicaoAvaliada> &condicoes)
{
    for (const CondicaoAvaliada &c : condicoes)
        if (c.avaliacao.trimmed() == QLatin1String("INADEQUADO") && c.reprova.trimmed() == QLatin1String("SIM"))
            return QStringLiteral("REPROVADO");
    return QStringLiteral("APROVADO");
}

QString VinculoDoCheckList(const QString &codigo, const QString &filial)
{
    // The fixed middle takes 12 characters, so code and branch share 8; beyond that the end of the
    // branch is lost.
    return (codigo.trimmed() + QStringLiteral(", da filial ") + filial.trimmed()).left(20);
}

QString StatusDoVeiculo(const UltimaRelacao &r, const QString &veiculoAtivo)
{
    QString status;
    if (!r.existe) {
        status = QStringLiteral("Nunca Carregou");
    } else if (r.situacao.trimmed() == QLatin1String("DOCUMENTO IMPRESSO")) {
        const int feitos = r.conhecimentosEntregues + r.coletasFeitas;
        const int total = r.conhecimentos + r.coletas;
        // Doubling avoids integer division: 1 of 2 gives 2 >= 2 and counts as half delivered, 1 of
        // 3 gives 2 < 3 and does not.
        status = 2 * feitos >= total ? QStringLiteral("+ 50 % Entregue") : QStringLiteral("Carregado");
    } else if (r.situacao.trimmed() == QLatin1String("BAIXADA")) {
        status = QStringLiteral("Vazio");
    }
    // Runs last so that an inactive vehicle overrides whatever its deliveries say. A situation not
    // named above leaves the status empty.
    if (veiculoAtivo.trimmed() == QLatin1String("NAO"))
        status = QStringLiteral("Inativo");
    return status;
}

} // namespace cv::registers
