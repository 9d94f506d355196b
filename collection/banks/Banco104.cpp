// Bank 104, Caixa Econ. Federal: its boleto rules, its CNAB 240 files and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Titulo.h"

namespace cv::collection {

using namespace bancos;

namespace banco104 {

void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    r.set(u"DigitoNossoNumero", t.DigitoNossoNumero()).set(u"Instrucoes", t.Instrucoes.join(QStringLiteral("  ")));
}

// Every title is registered ("01" in the table), whatever its command.
const Remessa400 kRemessa{"104", "Caixa Econ. Federal", nullptr, "01", nullptr, "09", detalhe};
// The bank's codes agree with the shared table (021 is a liquidation there too).
const Retorno400 kRetorno{"104", "Caixa Econ. Federal", ocorrenciaCNAB400};

}  // namespace banco104

void registraBanco104()
{
    RegraDeBanco regra{"104", "Caixa Econ. Federal", true, dv10,
                   [](T t) { return Digitos().nn(t, 10).ag(t, 4).ced(t, 11).texto(); }, textosCaixa(dv10), TabelaDeEspecies::A};
    arquivosCNAB(regra, &kRemessa104, &kRetorno104, &banco104::kRemessa, &banco104::kRetorno);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
