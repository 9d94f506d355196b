/*
 * Answers yes-or-no questions about the installation by comparing the configured NomeFantasia with
 * fixed names. Several predicates delegate to another one, so changing a name in
 * regraDoSaldoNoContratoDoCliente() or reciboAntesDoCancelamento() also changes the predicates
 * built on it. The comparisons are case-sensitive, and whether blanks around the name matter
 * depends on the predicate.
 */
#include "contracts/Instalacao.h"

#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"

namespace cv::contracts::instalacao {

bool descontoDePedagio(const shell::TConfig &c) { return c.NomeFantasia == QLatin1String("FENDRAL"); }
bool regraDoSaldoNoContratoDoCliente(const shell::TConfig &c)
{
    return c.NomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES");
}

// Compared without trimming, so a name with trailing blanks gives false here.
bool impressoEditavel(const shell::TConfig &c) { return c.NomeFantasia == QLatin1String("TORMEVALE"); }
bool soFreteEAdiantamento(const shell::TConfig &c) { return regraDoSaldoNoContratoDoCliente(c); }
bool conferenciaDeCaixa(const shell::TConfig &c) { return regraDoSaldoNoContratoDoCliente(c); }
bool contratoPelaRelacao(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("ZANQUESA"); }
bool reciboAntesDoCancelamento(const shell::TConfig &c)
{
    const QString n = c.NomeFantasia.trimmed();
    return n == QLatin1String("VRK TRANSPORTES") || n == QLatin1String("ZANQUESA") || n == QLatin1String("WUP") ||
           n == QLatin1String("NOBRISCA");
}

// Shares the list of four names; a name added there switches the receipt form as well as the
// cancelling step.
bool reciboNaPagina(const shell::TConfig &c) { return reciboAntesDoCancelamento(c); }
bool reciboSempreNaPrevia(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("ZANQUESA"); }
bool empresaPorFilialNoRecibo(const shell::TConfig &c) { return regraDoSaldoNoContratoDoCliente(c); }

QString razaoSocialDaFilial02NoRecibo() { return shell::dadoDaInstalacao(shell::chave::RazaoSocialDaFilial02NoRecibo); }

} // namespace cv::contracts::instalacao
