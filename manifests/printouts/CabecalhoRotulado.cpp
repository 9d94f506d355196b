#include "manifests/printouts/CabecalhoRotulado.h"

namespace cv::manifests::printouts {

using namespace print::layout;

QList<LayoutItem> cabecalhoRotulado(const CabecalhoRotulado &c)
{
    const QString regua(132, u'-');
    QList<LayoutItem> t{
        cell(1, 1, c.primeiraLinha),
        cell(1, c.colunaDoTitulo, "MANIFESTO DE VIAGEM"),
        cell(2, 1, regua), cell(8, 1, regua), cell(16, 1, regua), cell(18, 1, regua),
        cell(3, 1, lit("FILIAL DE ORIGEM-") + fld("SiglaOrigem")),
        cell(3, 57, lit("FILIAL DE DESTINO-") + fld("SiglaDestino")),
        cell(3, 99, "PAGINA................: "),
        cell(3, 130, masked("000", num("Pagina"))),
        cell(4, 1, trim(fld("TipoDeEnderecoOrigem")) + " " + trim(fld("EnderecoOrigem")) + "," + trim(fld("NumeroOrigem"))),
        cell(4, 57, trim(fld("TipoDeEnderecoDestino")) + " " + trim(fld("EnderecoDestino")) + "," + trim(fld("NumeroDestino"))),
        cell(4, 99, "VIAGEM NUMERO.........: "),
        cell(4, 125, fld("NumeroDaViagem")),
        cell(5, 1, trim(fld("CidadeOrigem")) + "-" + fld("UfOrigem")),
        cell(5, 57, trim(fld("CidadeDestino")) + "-" + fld("UfDestino")),
        cell(5, 99, lit("EMISSAO...............: ") + c.emissao),
        cell(6, 1, fld("CepOrigem")),
        cell(6, 57, fld("CepDestino")),
        cell(6, 99, "MANIFESTO DE VIAGEM ..: "),
        cell(6, 125, fld("Manifesto")),
        cell(7, 1, trim(fld("FoneOrigem"))),
        cell(7, 57, trim(fld("FoneDestino"))),
        cell(9, 1, fld("Motorista")),
        cell(9, 57, lit("CNPJ-CPF.........: ") + trim(fld("Proprietario"))),
        cell(9, 99, c.placa),
        cell(9, 125, first(8, fld("Placa"))),
        cell(10, 1, fld("NomeDoMotorista")),
        cell(10, 57, lit("PROPRIETARIO.....: ") + trim(first(21, fld("NomeDoProprietario")))),
        cell(10, 99, c.segundaPlaca),
        cell(10, 125, first(8, fld("SegundaPlaca"))),
        cell(11, 1, trim(fld("TipoDeEndereco")) + " " + trim(fld("Endereco")) + "," + trim(fld("Numero"))),
        cell(11, 57, lit("CART. HABILITACAO: ") + trim(fld("Cnh"))),
        cell(12, 1, trim(fld("Bairro"))),
        cell(12, 57, lit("VALIDADE CNH.....: ") + c.validadeDaCnh),
        cell(13, 1, trim(fld("Cidade")) + "-" + fld("Uf")),
        cell(14, 1, trim(fld("Cep"))),
        cell(15, 1, trim(fld("Telefone")) + " ou " + trim(fld("Celular"))),
    };
    // after the shared cells: a form's own cell on a line is written after the line's first one
    t << c.proprias;
    t << cell(17, 1, c.titulos);
    return t;
}

// With base 2 the rows are run(2), run(3), run(4), run(9) and run(12): the block reaches ten lines
// past base, and the four lines between the seals and the signatures stay empty. Descarga and
// Entregas are bare labels with no field behind them.
QList<LayoutItem> fechamentoRotulado(int base)
{
    return {
        cell(run(base), 1, lit("Data Saida..: ") + first(10, fld("DataSaida"))),
        cell(run(base), 30, lit("Hora Saida..: ") + fld("HoraSaida")),
        cell(run(base), 60, lit("Arrumador...: ") + first(20, fld("Arrumador"))),
        cell(run(base), 100, lit("Conferente..: ") + first(20, fld("Conferente"))),
        cell(run(base + 1), 1, lit("Data Chegada: ") + first(10, fld("DataPrevisaoChegada"))),
        cell(run(base + 1), 30, lit("Hora Chegada: ") + fld("HoraPrevisaoChegada")),
        cell(run(base + 1), 100, "Descarga....: "),
        cell(run(base + 1), 120, "Entregas.: "),
        cell(run(base + 2), 1, lit("Lacres......: ") + first(80, fld("Lacre"))),
        cell(run(base + 7), 1, "Assinatura do Expedidor:_________________________________________ Assinatura do "
                               "Motorista:_________________________________________"),
        cell(run(base + 10), 1, lit("Data e Hora de Impressao: ") + fld("DataHoraDaImpressao")),
    };
}

} // namespace cv::manifests::printouts
