#pragma once
// The Kelpa firm's order and invoice file: one fixed-width line per order or invoice, every line
// of the same layout. Reading a line never fails: a value, volume, weight or date that does not
// convert is left out, and an invoice number that is not a number is kept as sent.
#include <QDate>
#include <QString>

#include <optional>

namespace cv::edi::kelpa {

inline constexpr char TelaEdiKelpa[] = "Form_EdiKelpa";
// The installation's rules of the firms (CnpjDaRegra): whose rows take the session's branch as
// origin and owner (CNPJ roots), and whose freight the workstation does not calculate.
inline constexpr char RegraFilialDaSessao[] = "KELPA FILIAL DA SESSAO";
inline constexpr char RegraSemCalculoDeFrete[] = "KELPA SEM CALCULO DE FRETE";

// SituacaoDoRegistro of a row; null until validated. "CONHECIMENTO GERADO" is ours: the row's
// bill was made, so no later run makes it again.
inline constexpr char RegistroOk[] = "REGISTRO OK";
inline constexpr char CadastrarDestinatario[] = "CADASTRAR DESTINATARIO";
inline constexpr char ForaDeRota[] = "FORA DE ROTA";
inline constexpr char CalcularFrete[] = "CALCULAR FRETE";
inline constexpr char ConhecimentoGerado[] = "CONHECIMENTO GERADO";

// "Acumular Pedidos" (a new file adds to the firm's earlier rows) is offered, and honoured, only
// at this branch.
inline bool acumulaPedidos(const QString &filial) { return filial.trimmed() == u"18"; }

// Positions 240-246 of an order line.
inline constexpr char NotaDoPedido[] = "0000000";

// 1-based positions, as the layout names them; past the line's end the missing part is blank.
QString campo(const QString &linha, int inicio, int largura);

// "99.999.999/9999-99" from the 14 digits as sent (anything else is returned trimmed).
QString formataCnpj(const QString &digitos);

// The series trimmed; empty, "S/U", "001" and "UNI" are "NF".
QString serieDaRegra(const QString &serie);

// The invoice number without leading zeros, or the text unchanged when it is not a number.
QString numeroDaNota(const QString &campo);

bool linhaDeNota(const QString &linha);        // positions 240-246 not "0000000"
QString cnpjDoRemetente(const QString &linha);  // positions 7-20, formatted
QString serieDaLinha(const QString &linha);     // positions 247-249 as sent
QString pedidoDaLinha(const QString &linha);    // positions 306-315 trimmed
QString tipoDaLinha(const QString &linha);      // positions 346-347 trimmed

struct RegistroKelpa {
    QString cnpjRemetente, cnpjDestinatario, inscricao, razaoSocial, endereco, bairro, cidade, uf, cep, telefone, setor;
    QString notaFiscal, serie, responsavelPeloFrete, pedido, transportadora, tipoDeRegistro;
    std::optional<double> valorDaNota, volumes, peso;
    std::optional<QDate> emissaoNotaFiscal, emissaoPedido;
};

// A stored line as a row: texts trimmed, the address cut to 60, the series by the series rule
// on the line's own field.
RegistroKelpa leRegistroKelpa(const QString &linha);

}  // namespace cv::edi::kelpa
