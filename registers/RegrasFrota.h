#pragma once
// Rules of the fleet registers, free of widgets: keys of drivers and owners, plates, the save
// checks of a person and of a vehicle, an inspection's result and a vehicle's delivery status.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace cv::registers {

// A plate in the old form "LLL-9999" or the Mercosul form "LLL9L99" (letters in upper case).
bool PlacaValida(const QString &placa);
// A typed plate laid in its form: seven letters and digits become "LLL-9999" or, when the fifth is
// a letter, "LLL9L99", in upper case; anything else stays as typed (trimmed).
QString NormalizaPlaca(const QString &texto);
// The edit mask of every plate field: up to eight characters in upper case, so both forms fit
// ("ABC-1234", "BRA2E19"); the Qt input-mask form for plain line edits.
inline constexpr auto MascaraDePlaca = ">cccccccc;0;_";
inline constexpr auto MascaraQtDePlaca = ">xxxxxxxx;_";

// The key of a person as stored: eleven digits typed into the CNPJ mask (its 15th character
// blank) become the CPF "999.999.999-99"; anything else stays as typed.
QString ChaveDigitada(const QString &texto);
// A CPF key has no "/" at character 11.
bool ChaveDeCpf(const QString &chave);
// The kind a new key implies: "AMBOS" for a CPF (shorter than 15 characters), else "PROPRIETARIO".
QString TipoPelaChave(const QString &chave);
// A driver field left empty: nothing typed, or only the blanks of the CPF or CNPJ mask.
bool DocumentoVazio(const QString &texto);

// The first failed check: the message to show and the field that takes the focus.
struct Recusa {
    QString mensagem;
    QString campo;
    bool ok() const { return mensagem.isEmpty(); }
};

Recusa ValidaMotoristaProprietario(const QString &chave);

struct VeiculoAGravar {
    QString placa, proprietario, motorista;
};
// `existe` answers whether a driver/owner row has that key (any kind serves either role).
Recusa ValidaVeiculo(const VeiculoAGravar &v, const std::function<bool(const QString &)> &existe);

// Whether a document that runs until `validade` is expired on `hoje` (no date: expired).
bool DocumentoVencido(const QDate &validade, const QDate &hoje);

// Observation texts of the vehicle history, at their columns' widths.
QString ObservacaoDeAtivacao(const QString &login);     // "VEICULO ATIVADO PELO USUARIO " + login, 44
QString ObservacaoDeInativacao(const QString &login);   // "VEICULO INATIVADO PELO USUARIO " + login, 46

// An inspection: "REPROVADO" when some condition that fails the vehicle is "INADEQUADO".
struct CondicaoAvaliada {
    QString avaliacao, reprova;
};
QString SituacaoDaAvaliacao(const QList<CondicaoAvaliada> &condicoes);

// The part of a catalogue's refusal that names the check list using it: code + ", da filial "
// + branch, cut to 20 characters.
QString VinculoDoCheckList(const QString &codigo, const QString &filial);

// Where a vehicle stands in its delivery work, from its latest delivery list that is neither
// cancelled nor waiting to be printed.
struct UltimaRelacao {
    bool existe = false;
    QString situacao;
    int conhecimentos = 0, coletas = 0, conhecimentosEntregues = 0, coletasFeitas = 0;
};
QString StatusDoVeiculo(const UltimaRelacao &r, const QString &veiculoAtivo);

} // namespace cv::registers
