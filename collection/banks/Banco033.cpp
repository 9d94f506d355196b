// Bank 033, BANESPA: its boleto rules and its CNAB 400 remittance; it reads no return.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/engine/Rotinas.h"

namespace cv::collection {

using namespace bancos;

namespace banco033 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

// Sets up bank 033 for boletos and for the CNAB 400 remittance, and makes an attempt to read a
// return fail with a message. The tables below turn commands and document kinds into the bank's
// codes for kRemessa, and registraBanco033 puts them into the rule before registering it.
const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaProtestar, "09"}};
// Any other kind is written as the bank's "other" code.
const CodigosDeEspecie kEspecies = {{E::edDuplicataMercantil, "01"}};

// A kind outside kEspecies falls back to "07", but the null leaves commands without such a
// fallback.
const Remessa400 kRemessa{"033", "BANESPA", &kComandos, nullptr, &kEspecies, "07"};

}  // namespace banco033

void registraBanco033()
{
    RegraDeBanco regra{"033", "BANESPA", true, dv7, campoLivre033,
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 3) + u'/' + z(pCed(t), 6) + u'-' + pDced(t);
                       n = z(t.NossoNumero, 7) + u'-' + dv7(t);
                       c = esq(t.Carteira, 3);
                   },
                   TabelaDeEspecies::kSemEspecie};
    arquivosCNAB(regra, nullptr, nullptr, &banco033::kRemessa, nullptr, true);
    // Assigned after arquivosCNAB, so this handler is the one the rule keeps.
    regra.lerRetorno = [](TbolCobranca &, const LinhasDoRetorno &) -> bool {
        throw ErroDeCobranca(
            QString::fromUtf8("Processamento de arquivo retorno não está disponível para o banco 033 - BANESPA"));
    };
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
