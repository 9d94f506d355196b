// Bank 356, Banco Real ABN AMRO: its boleto rules and its CNAB 400 files.
#include "collection/banks/Arquivos400.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/banks/RegistroDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

#include <cmath>

namespace cv::collection {

using namespace bancos;

namespace banco356 {

using O = TTipoOcorrencia;
using E = TEspecieDocumento;

const CodigosDeComando kComandos = {
    {O::toRemessaRegistrar, "01"},          {O::toRemessaBaixar, "02"},
    {O::toRemessaConcederAbatimento, "04"}, {O::toRemessaCancelarAbatimento, "05"},
    {O::toRemessaAlterarVencimento, "06"},  {O::toRemessaAlterarNumeroControle, "07"},
    {O::toRemessaProtestar, "09"},          {O::toRemessaCancelarInstrucaoProtesto, "10"},
    {O::toRemessaConcederDesconto, "17"}};
const CodigosDeEspecie kEspecies = {
    {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edDuplicataRural, "01"},
    {E::edDuplicataServico, "08"},   {E::edDuplicataServicoIndicacao, "08"},    {E::edNotaPromissoria, "02"},
    {E::edNotaPromissoriaRural, "02"}, {E::edNotaSeguro, "03"},                 {E::edRecibo, "05"}};

// A CPF keeps its nine digits, then "000" and its two check digits, as they are; blanks fill
// a short one to the field. Other kinds write the fourteen digits.
QString inscricao(const TbolPessoa &p)
{
    if (p.TipoInscricao == TTipoInscricao::tiPessoaFisica)
        return p.NumeroCPFCGC.left(9) + QStringLiteral("000") + p.NumeroCPFCGC.mid(9, 2);
    return Formatar(p.NumeroCPFCGC, 14, false, u'0');
}

// Whole days between the due date and the protest date, either first; three or fewer, or no
// protest date at all, "00"; a count of 100 or more keeps its first two digits.
QString diasDeProtesto(const TbolTitulo &t)
{
    if (t.DataProtesto.vazia())
        return QStringLiteral("00");
    const qint64 dias = qint64(std::trunc(std::abs(t.DataProtesto.valor() - t.DataVencimento.valor())));
    return dias <= 3 ? QStringLiteral("00") : QString::number(dias);
}

void detalhe(RegistroDeBanco &r, const TbolTitulo &t)
{
    r.set(u"InscricaoCedente", inscricao(t.Cedente))
        .set(u"InscricaoSacado", inscricao(t.Sacado))
        .set(u"DiasDeProtesto", diasDeProtesto(t));
    if (t.DataDesconto.vazia())
        r.set(u"DataDesconto", "999999");
}

const Remessa400 kRemessa{"356", "Banco Real ABN AMRO", &kComandos, nullptr, &kEspecies, "99", detalhe, nullptr,
                          "Ocorrência de remessa inválida ou não disponível para o banco 356 - Banco Real ABN AMRO",
                          "CNAB400 é o único layout de cobrança disponível para o banco 356 - Banco Real ABN AMRO"};
// The detail carries no occurrence: every title keeps toRemessaRegistrar.
const Retorno400 kRetorno{"356", "Banco Real ABN AMRO", nullptr, nullptr, nullptr, nullptr,
                          " não é um arquivo de retorno de cobrança"};

}  // namespace banco356

void registraBanco356()
{
    RegraDeBanco regra{"356", "Banco Real ABN AMRO", true, dv275,
                   [](T t) { return Digitos().ag(t, 4).conta(t, 7).z(dv275(t), 1).nn(t, 13).texto(); },
                   [](T t, QString &a, QString &n, QString &c) {
                       a = z(pAg(t), 4) + u'/' + z(pConta(t), 7) + u'-' + dv275(t);
                       n = z(t.NossoNumero, 15);
                       c = z(t.Carteira, 2);
                   },
                   TabelaDeEspecies::RC};
    arquivosSoCNAB400(regra, &banco356::kRemessa, &banco356::kRetorno);
    registraRegra(std::move(regra));
}

}  // namespace cv::collection
