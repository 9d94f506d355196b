// Bank 008, Banco Santander: its boleto rules, its CNAB 400 files and its CNAB 240 return.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"

namespace cv::collection {

using namespace bancos;

namespace banco008 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaAlterarNumeroControle, "07"},
    {O::toRemessaProtestar, "09"}};
const CodigosDeEspecie kEspecies = {{E::edDuplicataMercantil, "01"}, {E::edNotaPromissoria, "02"},
                                    {E::edApoliceSeguro, "03"},      {E::edRecibo, "05"},
                                    {E::edDuplicataServico, "06"}};

const Remessa400 kRemessa{"008", "Banco Santander", &kComandos, "00", &kEspecies, "00"};
// The CNAB 400 return carries no occurrence texts for this bank.
const Retorno400 kRetorno{"008", "Banco Santander", ocorrenciaCNAB400};

}  // namespace banco008

void registraBanco008()
{
    RegraDeBanco regra{"008", "Banco Santander", true, dv7, campoLivre008, textos008, TabelaDeEspecies::kSemEspecie};
    arquivosCNAB(regra, nullptr, &kRetorno008, &banco008::kRemessa, &banco008::kRetorno, true);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
