# error_says(err text): fails the script unless the standard error `err` holds `text`. For the
# scripts that run a tool and check its refusal.
function(error_says err text)
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error does not say \"${text}\":\n${err}")
  endif()
endfunction()
