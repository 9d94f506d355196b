/*
 * Turns a document kind into the short text a boleto prints for it, using one of four lookup
 * tables chosen by tabela. Two choices need no lookup: one gives no text, the other gives RC
 * whatever the kind. The tables are built on the first call and afterwards only read.
 */
#include "collection/banks/RegrasDosBancos.h"

namespace cv::collection {

QString especieImpressa(TabelaDeEspecies tabela, TEspecieDocumento especie)
{
    using E = TEspecieDocumento;
    struct Par { E especie; const char *texto; };
    // The same kind can print differently by table: edFatura is FAT here and FT in b.
    static const std::vector<Par> a = {
        {E::edApoliceSeguro, "AP"}, {E::edCheque, "CH"}, {E::edDuplicataMercantil, "DM"},
        {E::edDuplicataMercantialIndicacao, "DMI"}, {E::edDuplicataRural, "DR"}, {E::edDuplicataServico, "DS"},
        {E::edDuplicataServicoIndicacao, "DSI"}, {E::edFatura, "FAT"}, {E::edLetraCambio, "LC"},
        {E::edMensalidadeEscolar, "ME"}, {E::edNotaCreditoComercial, "NCC"}, {E::edNotaCreditoExportacao, "NCE"},
        {E::edNotaCreditoIndustrial, "NCI"}, {E::edNotaCreditoRural, "NCR"}, {E::edNotaDebito, "ND"},
        {E::edNotaPromissoria, "NP"}, {E::edNotaPromissoriaRural, "NPR"}, {E::edNotaSeguro, "NS"},
        {E::edParcelaConsorcio, "PC"}, {E::edRecibo, "RC"}, {E::edTriplicataMercantil, "TM"},
        {E::edTriplicataServico, "TS"}};
    static const std::vector<Par> b = {
        {E::edAluguel, "AL"}, {E::edApoliceSeguro, "AP"}, {E::edContribuicaoConfederativa, "CC"},
        {E::edDuplicataMercantil, "DM"}, {E::edDuplicataRural, "DR"}, {E::edDuplicataServico, "DS"},
        {E::edFatura, "FT"}, {E::edLetraCambio, "LC"}, {E::edNotaDebito, "ND"}, {E::edNotaPromissoria, "NP"},
        {E::edNotaPromissoriaRural, "NPR"}, {E::edNotaSeguro, "NS"}, {E::edRecibo, "RC"},
        {E::edTriplicataMercantil, "TM"}, {E::edTriplicataServico, "TS"}};
    // Codes group kinds, so a text cannot be turned back into its kind: five of them share 01.
    // edDuplicataServico is 01 here but 08 in d.
    static const std::vector<Par> c = {
        {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edDuplicataRural, "01"},
        {E::edDuplicataServico, "01"}, {E::edDuplicataServicoIndicacao, "01"}, {E::edNotaPromissoria, "02"},
        {E::edNotaPromissoriaRural, "02"}, {E::edNotaSeguro, "03"}, {E::edRecibo, "05"}};
    static const std::vector<Par> d = {
        {E::edDuplicataMercantil, "01"}, {E::edDuplicataMercantialIndicacao, "01"}, {E::edDuplicataServico, "08"},
        {E::edDuplicataServicoIndicacao, "08"}, {E::edNotaSeguro, "03"}, {E::edRecibo, "05"}};
    // Has to be set by the chosen case, since the loop below dereferences it; a new table value
    // needs its own case.
    const std::vector<Par> *lista = nullptr;
    switch (tabela) {
    case TabelaDeEspecies::kSemEspecie: return QString();
    case TabelaDeEspecies::RC: return QStringLiteral("RC");
    case TabelaDeEspecies::A: lista = &a; break;
    case TabelaDeEspecies::B: lista = &b; break;
    case TabelaDeEspecies::C: lista = &c; break;
    case TabelaDeEspecies::D: lista = &d; break;
    }
    for (const Par &p : *lista)
        if (p.especie == especie)
            return QString::fromLatin1(p.texto);
    // A kind outside the table is no error: it gives a null QString, which compares equal to an
    // empty text.
    return QString();
}

}  // namespace cv::collection
