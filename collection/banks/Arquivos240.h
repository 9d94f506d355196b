#pragma once
// The CNAB 240 files of banks 001, 104, 041, 748 (remittance) and 104, 041, 748, 008 (return):
// one frame written and read through each bank's table (collection/banks/layouts/NNN-cnab240-*),
// with what differs between the banks as a row of its own below.
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/LinhasDoRetorno.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace cv::collection {

class TbolCobranca;

using GeradorDeRemessa = std::function<bool(TbolCobranca &, QStringList &)>;
using LeitorDeRetorno = std::function<bool(TbolCobranca &, const LinhasDoRetorno &)>;

// A bank's remittance rules that its table cannot hold.
struct Remessa240 {
    enum class Digito : std::uint8_t { Nenhum, Mod11, Mod11Ajustado };   // agency-and-account DV
    const char *banco;
    const char *nome;            // UTF-8, as the bank test's message names it
    bool soCnab240 = false;      // refuses a collection of another layout
    bool apolice20 = false;      // edApoliceSeguro writes "20" instead of "99"
    const char *jurosSem = "0";  // interest code of a title without interest
    // true: the interest and discount dates only when they are not 0 (else zeros); false: the
    // date whenever there is a value, 0 written as 30 December 1899.
    bool datasSoInformadas = true;
    bool descontoSemValorNoVencimento = false;   // no discount: the due date as its date
    Digito digito = Digito::Nenhum;
};

// A bank's return rules that its table cannot hold.
struct Retorno240 {
    enum class Motivos : std::uint8_t { Texto, Banrisul, Santander };
    const char *banco;
    const char *nome;
    bool vazioAbaixoDeQuatro = false;   // fewer than four lines are an empty return
    bool layoutAntesDoTeste = true;     // laCNAB240 set before the header's position 143 is tested
    bool cedenteEmTodos = false;        // a U alone still carries the payee
    bool creditoSoLiquidado = false;    // DataCredito only for toRetornoLiquidado
    TTipoOcorrencia (*ocorrencia)(qint64 codigo);
    Motivos motivos = Motivos::Texto;
};

extern const Remessa240 kRemessa001, kRemessa104, kRemessa041, kRemessa748;
// Bank 008 on the FEBRABAN frame: no driver of ours writes it; the boleto component's
// "FEBRABAN240" remittance does.
extern const Remessa240 kRemessa008;
extern const Retorno240 kRetorno104, kRetorno041, kRetorno748, kRetorno008;

bool gerarRemessaCNAB240(const Remessa240 &banco, TbolCobranca &cobranca, QStringList &linhas);
bool lerRetornoCNAB240(const Retorno240 &banco, TbolCobranca &cobranca, const LinhasDoRetorno &linhas);

// GerarRemessa of a driver: by the collection's layout; laOutro writes nothing and answers
// false. A layout the driver does not write yet (cnab400 empty) answers the engine's message.
bool gerarRemessaPorLayout(const char *banco, TbolCobranca &cobranca, QStringList &linhas,
                           const GeradorDeRemessa &cnab240, const GeradorDeRemessa &cnab400);
// LerRetorno of a driver: by the length of the first line. cnab240 empty: the 240 return is
// recognised and yields no title.
bool lerRetornoPorTamanho(const char *banco, TbolCobranca &cobranca, const LinhasDoRetorno &linhas,
                          const LeitorDeRetorno &cnab240, const LeitorDeRetorno &cnab400);

struct RegraDeBanco;
// Publishes a driver's GerarRemessa (when it writes a CNAB 240 remittance) and LerRetorno
// (a CNAB 240 return read by `retorno`, or recognised without titles when it is null).
void arquivosCNAB240(RegraDeBanco &regra, const Remessa240 *remessa, const Retorno240 *retorno);

// Occurrence code of segment T: the table banks 104, 041 and 748 share, and bank 008's.
TTipoOcorrencia ocorrenciaCNAB240(qint64 codigo);
TTipoOcorrencia ocorrencia008CNAB240(qint64 codigo);

// Bank 008's texts: empty for another layout, for an empty code or "00", and for a code
// without a text; an occurrence without a reason list gives the reason + "-Outros motivos".
QString verificaOcorrenciaOriginal008(const QString &ocorrencia, TLayoutArquivo layout);
QString verificaMotivoRejeicaoComando008(const QString &ocorrencia, const QString &motivo, TLayoutArquivo layout);
// The text of a code read as a number; empty for blanks, a non-number or a code not listed.
QString textoDoCodigo(const std::map<qint64, const char *> &lista, const QString &codigo);
// Bank 041's reason text of a rejection ("08 - Nosso numero invalido", "NN - Outros motivos").
QString motivoCNAB240Banrisul(const QString &motivo, qint64 codigo);

}  // namespace cv::collection
